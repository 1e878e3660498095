#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
class Platform;
class PrefsStore;
class UiSystem;
}  // namespace engine

namespace app {

// The step of a headless run, one frame of a 60 Hz screen.
inline constexpr float kFrame = 1.0f / 60.0f;

// One run of the game: the loaded content, the save store and the scene built from them. A
// restart tears the scene down and builds it again on the same store, as a relaunch would.
class GameSession {
 public:
  // Loads and checks the content; faults are reported with their places and the session stays
  // without a scene (Ok() is false).
  GameSession(const std::filesystem::path& contentDir, engine::PrefsStore& store, engine::Platform& platform,
              std::uint32_t seed);
  ~GameSession();

  bool Ok() const { return scene_ != nullptr; }
  const engine::LoadErrors& Faults() const { return faults_; }
  engine::Scene& Scene() { return *scene_; }
  const engine::Content& Content() const { return *content_; }
  void Restart();
  // Draws the current frame again without advancing the game.
  void Redraw();
  // Lays the interface out for the current display when the last layout no longer holds (before
  // the first frame, after a resize), as the next frame's presses would before they look.
  void LayOutForPresses();
  // A line per inventory slot that holds a stack: "slot 0: Wood x3".
  std::string DescribeInventory() const;

 private:
  bool Build();

  engine::TypeRegistry registry_;
  std::unique_ptr<engine::Content> content_;
  engine::PrefsStore& store_;
  engine::Platform& platform_;
  std::uint32_t seed_;
  std::unique_ptr<engine::Scene> scene_;
  engine::UiSystem* ui_ = nullptr;
  engine::LoadErrors faults_;
};

// The locales the game offers, in the order the settings cycle through them; each has a table
// <content>/locale/<code>.json.
const std::vector<std::string>& LocaleCodes();

// Loads the content folder, applies every scene-data rule and checks the locale tables; when all
// of that passes, starts the game headless for a few frames (see CheckStart). Answers the faults;
// none means the content is fit to play.
engine::LoadErrors CheckContent(const std::filesystem::path& contentDir);

}  // namespace app
