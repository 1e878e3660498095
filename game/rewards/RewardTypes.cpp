#include "game/rewards/RewardTypes.h"

#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/ItemGiver.h"
#include "game/rewards/RewardButton.h"
#include "game/rewards/RewardCallButton.h"
#include "game/rewards/RewardController.h"
#include "game/rewards/TokenBanner.h"

namespace game {

void RegisterRewardTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<RewardController>("RewardController");
  registry.AddComponent<ItemGiver>("ItemGiver");
  registry.AddComponent<RewardCallButton>("RewardCallButton");
  registry.AddComponent<RewardButton>("RewardButton");
  registry.AddComponent<DailyRewardButton>("DailyRewardButton");
  registry.AddComponent<TokenBanner>("TokenBanner");
}

}  // namespace game
