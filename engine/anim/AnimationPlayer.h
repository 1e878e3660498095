#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// The value a track has `t` seconds into its state.
template <class V>
struct AnimationKey {
  float t = 0.0f;
  V value{};

  static void Describe(TypeBuilder<AnimationKey>& type);
};

// A sprite frame; it shows from its time until the next key, frames never blend.
struct SpriteKey {
  float t = 0.0f;
  SpriteRef sprite;

  static void Describe(TypeBuilder<SpriteKey>& type);
};

// A named animation as scene data authors it. Between keys values blend linearly; before the
// first key a track holds its first value and after the last its last. A pose track without keys
// leaves its part at rest (no offset, no rotation, scale 1); without colour or sprite keys the
// image keeps what it has.
struct AnimationState {
  std::string name;
  bool loop = false;
  // Where a state that does not loop goes when it ends; empty: the resting state.
  std::string next;
  std::vector<AnimationKey<Vec2>> scale;
  // In the units of the object's parent (canvas or world units).
  std::vector<AnimationKey<Vec2>> offset;
  // Degrees, counter-clockwise.
  std::vector<AnimationKey<float>> rotation;
  std::vector<AnimationKey<Color>> color;
  std::vector<SpriteKey> sprites;

  // The time of its last key over every track.
  float Length() const;

  static void Describe(TypeBuilder<AnimationState>& type);
};

// Plays named animation states on its object: the pose goes to the object's animation pose, the
// colour and sprite keys to its image. Time runs at the frame's dt × speed.
class AnimationPlayer : public Component {
 public:
  // The state shown when nothing else plays; it never ends by itself. With no state of that name
  // it is the rest pose. Default "New State".
  std::string restingState = "New State";
  // Playback speed multiplier; below 0 counts as 0. Default 1.
  float speed = 1.0f;
  std::vector<AnimationState> states;

  // Starts the state from its beginning, also when it plays already. A name that is neither a
  // state nor the resting state is refused with an error line; the current state plays on.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  // How often Play asked for the state, refused or not.
  int PlayCount(const std::string& state) const;
  void SetSpeed(float value) { speed = value; }
  // Whether the current state still moves: it loops, or has not reached its last key yet.
  bool IsPlaying() const;
  // Seconds into the current state, on the state's own clock (speed applied).
  float StateTime() const { return time_; }

  static void Describe(TypeBuilder<AnimationPlayer>& type);

 protected:
  void OnCreated() override { current_ = restingState; }
  void OnFirstActivated() override;
  void Update() override;
  void OnHidden() override;

 private:
  const AnimationState* Find(std::string_view name) const;
  void Begin(const std::string& state);
  void Apply(const AnimationState* state);
  void CheckStates();

  std::string current_;
  float time_ = 0.0f;
  bool checked_ = false;
  std::vector<std::pair<std::string, int>> plays_;
};

// Lets scene data name the animation player.
void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
