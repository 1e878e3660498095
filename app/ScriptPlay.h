#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vec3.h"

namespace engine {
class Platform;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class VideoRewardAd;
}  // namespace game

namespace app {
class GameSession;
}  // namespace app

namespace app::script {

// Writes the current frame to a file; false when it could not.
using Screenshot = std::function<bool(const std::filesystem::path&)>;

// What the commands of one play act on: the session, the screenshot maker, and what the play
// has counted so far.
class Play {
 public:
  Play(GameSession& session, const Screenshot& screenshot) : session(session), screenshot(screenshot) {}

  GameSession& session;
  const Screenshot& screenshot;
  // How many analytics events of this run expect-event has gone past, forgotten ones included.
  std::size_t eventsSeen = 0;
  // Views of the rewarded placement that reported their reward, counted once a play asks.
  std::shared_ptr<long> adRewards = std::make_shared<long>(0);
  engine::Handle<game::VideoRewardAd> watchedAd;

  engine::Scene& Scene();
  engine::Platform& Platform();

  // The object at a path ("Top/Child", "Name[k]", "**/Name"), or nullptr with what is wrong with
  // the path in `failure`.
  engine::SceneObject* Find(const std::string& path, std::string& failure);
  // The path a play would write for the object, with "[k]" where an earlier sibling has its name.
  std::string PathOf(const engine::SceneObject& object);

 private:
  engine::SceneObject* FindChild(engine::SceneObject* parent, std::string_view name, long index);
  engine::SceneObject* FindActiveAnywhere(std::string_view name, long index);
};

// Why a finger at the world point `at` would not press the object, or "": the object is not
// shown, or something else takes a press there (ScreenCover's CoverOf), named by its path.
std::string WhatKeepsAPressFrom(Play& play, const engine::SceneObject& object, engine::Vec3 at);

}  // namespace app::script
