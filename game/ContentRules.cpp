#include "game/ContentRules.h"

#include <string>

#include "game/craft/CraftRules.h"
#include "game/food/FoodRules.h"
#include "game/guests/GuestRules.h"
#include "game/house/HouseRules.h"
#include "game/items/ItemRules.h"
#include "game/rewards/RewardRules.h"
#include "game/settings/SettingsRules.h"
#include "game/skins/SkinRules.h"
#include "game/storage/StorageRules.h"
#include "game/tasks/TaskRules.h"
#include "game/windows/WindowCopies.h"
#include "game/world/WorldRules.h"

namespace game {

namespace {
using SceneRule = void (*)(const engine::Content&, const engine::Scene&, engine::LoadErrors&);
using WindowRule = void (*)(const engine::Scene&, engine::SceneObject&, const std::string&,
                            engine::LoadErrors&);
}  // namespace

engine::LoadErrors CheckContentRules(const engine::Content& content, const engine::Scene& scene) {
  engine::LoadErrors faults;
  for (SceneRule rule :
       {CheckItemRules, CheckGuestRules, CheckCraftRules, CheckTaskRules, CheckWorldRules, CheckRewardRules})
    rule(content, scene, faults);
  ForEachWindow(scene, [&](engine::SceneObject& window, const std::string& name) {
    for (WindowRule rule : {CheckStorageWindow, CheckHouseWindow, CheckSkinWindow, CheckFoodWindow})
      rule(scene, window, name, faults);
  });
  for (SceneRule rule : {CheckSettingsRules, CheckSkinRules}) rule(content, scene, faults);
  return faults;
}

}  // namespace game
