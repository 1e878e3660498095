#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

float Blend(float a, float b, float f) { return a + (b - a) * f; }
Vec2 Blend(Vec2 a, Vec2 b, float f) { return {Blend(a.x, b.x, f), Blend(a.y, b.y, f)}; }
Color Blend(const Color& a, const Color& b, float f) {
  return {Blend(a.r, b.r, f), Blend(a.g, b.g, f), Blend(a.b, b.b, f), Blend(a.a, b.a, f)};
}

// Expects keys sorted by time. With value 1 at t 0 and value 3 at t 2, t 0.5 gives f 0.25 and the
// result 1.5. Two later keys at the same time make a jump: once t reaches them, the second one
// counts.
template <class V>
V Sample(const std::vector<AnimationKey<V>>& keys, float t, V rest) {
  if (keys.empty()) return rest;
  if (t <= keys.front().t) return keys.front().value;
  // Reaching key i means t >= keys[i - 1].t and t < keys[i].t, so the span is never empty.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const AnimationKey<V>& from = keys[i - 1];
    const AnimationKey<V>& to = keys[i];
    if (t < to.t) return Blend(from.value, to.value, (t - from.t) / (to.t - from.t));
  }
  return keys.back().value;
}

// Needs at least one key, which Apply checks first. The first sprite also shows before its own
// time, and of keys with equal times the last wins. The reference points into the keys.
const SpriteRef& Frame(const std::vector<SpriteKey>& keys, float t) {
  const SpriteKey* shown = &keys.front();
  for (const SpriteKey& key : keys)
    if (key.t <= t) shown = &key;
  return shown->sprite;
}

// What colour and sprite keys drive on the object. A world sprite view belongs here too once the
// engine draws one; nothing else looks the targets up.
struct Look {
  Color* color = nullptr;
  SpriteRef* sprite = nullptr;
};

// An image takes precedence over a sprite view when the object has both. With neither, both
// pointers stay null and colour and sprite keys have no effect.
Look LookOf(const SceneObject& object) {
  if (auto* image = object.Get<UiImage>()) return {&image->color, &image->sprite};
  if (auto* view = object.Get<SpriteView>()) return {&view->color, &view->sprite};
  return {};
}

template <class K>
float LastTime(const std::vector<K>& keys) {
  float last = 0.0f;
  for (const K& key : keys) last = std::max(last, key.t);
  return last;
}

// Sorts the keys by time when they are not; answers whether it had to.
template <class K>
bool SortByTime(std::vector<K>& keys) {
  const auto earlier = [](const K& a, const K& b) { return a.t < b.t; };
  if (std::is_sorted(keys.begin(), keys.end(), earlier)) return false;
  // Stable, so keys that share a time keep their authored order, which decides the value after a
  // jump.
  std::stable_sort(keys.begin(), keys.end(), earlier);
  return true;
}

// Resets only the pose; colour and sprite stay as the last keys left them.
void Rest(SceneObject& object) { object.SetAnimationPose({}, 0.0f, {1.0f, 1.0f, 1.0f}); }

}  // namespace

template <class V>
void AnimationKey<V>::Describe(TypeBuilder<AnimationKey<V>>& type) {
  type.Field("t", &AnimationKey::t, Bounds{0, 3600}).Field("value", &AnimationKey::value);
}

void SpriteKey::Describe(TypeBuilder<SpriteKey>& type) {
  type.Field("t", &SpriteKey::t, Bounds{0, 3600}).Field("sprite", &SpriteKey::sprite);
}

// Takes the maximum over the keys rather than the last one, so it does not depend on sorting. A
// state without keys has length 0.
float AnimationState::Length() const {
  return std::max(
      {LastTime(scale), LastTime(offset), LastTime(rotation), LastTime(color), LastTime(sprites)});
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
  type.Field("name", &AnimationState::name)
      .Field("loop", &AnimationState::loop)
      .Field("next", &AnimationState::next)
      .Field("scale", &AnimationState::scale)
      .Field("offset", &AnimationState::offset)
      .Field("rotation", &AnimationState::rotation)
      .Field("color", &AnimationState::color)
      .Field("sprites", &AnimationState::sprites);
}

void AnimationPlayer::Play(const std::string& state) {
  auto count =
      std::find_if(plays_.begin(), plays_.end(), [&](const auto& entry) { return entry.first == state; });
  // Counted before the name is checked, so refused requests show in PlayCount too. The entries
  // also tell OnFirstActivated whether anything was asked for earlier.
  if (count == plays_.end())
    plays_.emplace_back(state, 1);
  else
    ++count->second;
  // Play can come before the first activation, and Begin samples straight away, so the keys must
  // be sorted by now.
  CheckStates();
  if (state != restingState && Find(state) == nullptr) {
    Log::Error("AnimationPlayer on '" + Object().Path() + "': no state '" + state + "' to play; '" +
               current_ + "' plays on");
    return;
  }
  Begin(state);
}

int AnimationPlayer::PlayCount(const std::string& state) const {
  for (const auto& [name, count] : plays_)
    if (name == state) return count;
  return 0;
}

bool AnimationPlayer::IsPlaying() const {
  const AnimationState* state = Find(current_);
  if (state == nullptr) return false;
  // A loop whose keys all sit at time 0 has nothing to move through and counts as not playing.
  return state->loop ? state->Length() > 0.0f : time_ < state->Length();
}

void AnimationPlayer::OnFirstActivated() {
  CheckStates();
  // A resting state set after creation (code-built players) still starts when nothing played.
  if (plays_.empty()) Begin(restingState);
}

void AnimationPlayer::Update() {
  const AnimationState* state = Find(current_);
  if (state == nullptr) return Rest(Object());
  // The step is never negative, so a negative speed holds the state still instead of running it
  // backwards.
  time_ += std::max(0.0f, GetScene().DeltaTime() * speed);
  const float length = state->Length();
  if (state->loop) {
    // Wraps and keeps the overshoot: with length 2, a time of 2.25 becomes 0.25. The length test
    // avoids a division by zero in fmod, which would give NaN.
    time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
    return Apply(state);
  }
  // The resting state is held at its last key instead of ending, so it never hands over to its
  // next state.
  if (time_ < length || current_ == restingState) {
    time_ = std::min(time_, length);
    return Apply(state);
  }
  // The ending frame shows the last key; the next state takes over from the next frame on.
  time_ = length;
  Apply(state);
  // Find answers null for an empty name, so a state without a next one falls back to the resting
  // state. Overshoot is dropped here, and PlayCount does not change because Play is not involved.
  current_ = Find(state->next) != nullptr ? state->next : restingState;
  time_ = 0.0f;
}

// Only the pose is cleared. The current state and its time are kept, so a later Update carries on
// from there.
void AnimationPlayer::OnHidden() { Rest(Object()); }

const AnimationState* AnimationPlayer::Find(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const AnimationState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

void AnimationPlayer::Begin(const std::string& state) {
  current_ = state;
  time_ = 0.0f;
  Apply(Find(state));
}

// Writes the whole pose each time, so a track without keys returns to rest rather than keeping
// what the previous state left.
void AnimationPlayer::Apply(const AnimationState* state) {
  if (state == nullptr) return Rest(Object());
  const Vec2 offset = Sample(state->offset, time_, Vec2{});
  const float rotation = Sample(state->rotation, time_, 0.0f);
  const Vec2 scale = Sample(state->scale, time_, Vec2{1.0f, 1.0f});
  Object().SetAnimationPose({offset.x, offset.y, 0.0f}, rotation, {scale.x, scale.y, 1.0f});
  if (state->color.empty() && state->sprites.empty()) return;
  const Look look = LookOf(Object());
  if (look.color && !state->color.empty()) *look.color = Sample(state->color, time_, *look.color);
  if (look.sprite && !state->sprites.empty()) *look.sprite = Frame(state->sprites, time_);
}

// Scene data cannot compare a key with its siblings while it reads them, so the states are
// checked here, once, before anything plays.
void AnimationPlayer::CheckStates() {
  if (checked_) return;
  // Set before the work, so the sorting and the error lines happen once per player. Keys changed
  // after this are not sorted again.
  checked_ = true;
  const Look look = LookOf(Object());
  for (AnimationState& state : states) {
    const std::string where = "AnimationPlayer on '" + Object().Path() + "': state '" + state.name + "'";
    std::string unsorted;
    const auto note = [&](bool sorted, const char* track) {
      if (sorted) unsorted += unsorted.empty() ? track : std::string(", ") + track;
    };
    note(SortByTime(state.scale), "scale");
    note(SortByTime(state.offset), "offset");
    note(SortByTime(state.rotation), "rotation");
    note(SortByTime(state.color), "color");
    note(SortByTime(state.sprites), "sprites");
    if (!unsorted.empty())
      Log::Error(where + " has keys out of time order in " + unsorted + "; they play sorted by time");
    // Only reported, not changed: Update makes the same choice when the state ends. The resting
    // state's name is accepted even when no state carries it.
    if (!state.next.empty() && state.next != restingState && Find(state.next) == nullptr)
      Log::Error(where + " goes on to unknown state '" + state.next + "'; it goes to '" + restingState +
                 "' instead");
    if ((!state.color.empty() || !state.sprites.empty()) && look.color == nullptr)
      Log::Error(where + " has color or sprite keys but the object has no UiImage for them");
  }
}

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& type) {
  type.Field("restingState", &AnimationPlayer::restingState)
      .Field("speed", &AnimationPlayer::speed, Bounds{0, 100})
      .Field("states", &AnimationPlayer::states)
      .Operation("Play", &AnimationPlayer::Play)
      .Operation("SetSpeed", &AnimationPlayer::SetSpeed);
}

void RegisterAnimTypes(TypeRegistry& registry) { registry.AddComponent<AnimationPlayer>("AnimationPlayer"); }

}  // namespace engine
