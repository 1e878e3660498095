#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Plays named animation states on its object. Until drawing arrives it keeps the state only:
// which state plays, since when, and at what speed.
class AnimationPlayer : public Component {
 public:
  // The state shown when nothing else plays. Default "New State".
  std::string restingState = "New State";
  // Playback speed multiplier. Default 1.
  float speed = 1.0f;

  void Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  int PlayCount(const std::string& state) const;
  void SetSpeed(float value) { speed = value; }

  static void Describe(TypeBuilder<AnimationPlayer>& type);

 protected:
  void OnCreated() override { current_ = restingState; }

 private:
  std::string current_;
  std::vector<std::pair<std::string, int>> plays_;
};

}  // namespace engine
