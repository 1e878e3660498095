#include "game/rewards/RewardRules.h"

#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/rewards/RewardController.h"
#include "game/rewards/TokenBanner.h"

namespace game {

// The dispatcher's list has the item reward at least, and the offer banner must both wait and
// stay up for some time, or it would flicker every frame.
void CheckRewardRules(const engine::Content& content, const engine::Scene& scene,
                      engine::LoadErrors& faults) {
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* rewards = object.Get<RewardController>(); rewards != nullptr && rewards->rewards.empty())
      faults.push_back({PlaceOf(content, object, "RewardController.rewards"),
                        "the list needs at least entry 0, the item reward"});
    if (const auto* banner = object.Get<TokenBanner>();
        banner != nullptr && (banner->seconds <= 0.0f || banner->recharge <= 0.0f))
      faults.push_back({PlaceOf(content, object, "TokenBanner.seconds"),
                        "the banner needs a stay and a recharge above 0 seconds"});
  });
}

}  // namespace game
