#include "engine/anim/AnimationPlayer.h"

namespace engine {

void AnimationPlayer::Play(const std::string& state) {
  current_ = state;
  for (auto& [name, count] : plays_)
    if (name == state) {
      ++count;
      return;
    }
  plays_.emplace_back(state, 1);
}

int AnimationPlayer::PlayCount(const std::string& state) const {
  for (const auto& [name, count] : plays_)
    if (name == state) return count;
  return 0;
}

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& type) {
  type.Field("restingState", &AnimationPlayer::restingState)
      .Field("speed", &AnimationPlayer::speed)
      .Operation("Play", &AnimationPlayer::Play)
      .Operation("SetSpeed", &AnimationPlayer::SetSpeed);
}

}  // namespace engine
