#include "app/ScriptPlay.h"

#include <limits>

#include "app/GameSession.h"
#include "app/ScreenCover.h"
#include "app/ScriptArguments.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/VideoRewardAd.h"

namespace app::script {

engine::Scene& Play::Scene() { return session.Scene(); }

engine::Platform& Play::Platform() { return session.Scene().GetPlatform(); }

engine::SceneObject* Play::Find(const std::string& path, std::string& failure) {
  engine::SceneObject* current = nullptr;
  std::string_view rest = path;
  const bool anywhere = rest.starts_with("**/");
  if (anywhere) rest.remove_prefix(3);
  for (bool first = true;; first = false) {
    const std::size_t slash = rest.find('/');
    std::string_view step = rest.substr(0, slash);
    long index = 0;
    if (const auto open = step.rfind('['); open != std::string_view::npos && step.ends_with(']')) {
      const std::string number(step.substr(open + 1, step.size() - open - 2));
      if (!ReadWhole(number, "an index", 0, std::numeric_limits<int>::max(), index).empty()) {
        failure = "no object at " + Quoted(path) + ": " + Quoted(number) + " is not an index";
        return nullptr;
      }
      step = step.substr(0, open);
    }
    current = first && anywhere ? FindActiveAnywhere(step, index) : FindChild(current, step, index);
    if (current == nullptr) {
      failure = "no object at " + Quoted(path);
      return nullptr;
    }
    if (slash == std::string_view::npos) return current;
    rest.remove_prefix(slash + 1);
  }
}

std::string Play::PathOf(const engine::SceneObject& object) { return PlayPathOf(Scene(), object); }

engine::SceneObject* Play::FindChild(engine::SceneObject* parent, std::string_view name, long index) {
  const std::size_t count = parent ? parent->ChildCount() : Scene().RootCount();
  for (std::size_t i = 0; i < count; ++i) {
    engine::SceneObject& candidate = parent ? parent->Child(i) : Scene().Root(i);
    if (candidate.Name() == name && index-- == 0) return &candidate;
  }
  return nullptr;
}

engine::SceneObject* Play::FindActiveAnywhere(std::string_view name, long index) {
  engine::SceneObject* found = nullptr;
  Scene().Walk([&](engine::SceneObject& object) {
    if (!found && object.IsActiveInScene() && object.Name() == name && index-- == 0) found = &object;
  });
  return found;
}

std::string WhatKeepsAPressFrom(Play& play, const engine::SceneObject& object, engine::Vec3 at) {
  if (!object.IsActiveInScene()) return "it is not shown";
  const engine::SceneObject* taker = CoverOf(play.Scene(), object, at);
  return taker == nullptr ? "" : "it is covered there by " + Quoted(play.PathOf(*taker));
}

}  // namespace app::script
