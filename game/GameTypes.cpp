#include "game/GameTypes.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioChannel.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/bag/BagTypes.h"
#include "game/character/CharacterTypes.h"
#include "game/craft/CraftTypes.h"
#include "game/food/FoodTypes.h"
#include "game/guests/GuestTypes.h"
#include "game/house/HouseTypes.h"
#include "game/interact/InteractTypes.h"
#include "game/items/ItemTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/rewards/RewardTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/skins/SkinTypes.h"
#include "game/storage/StorageTypes.h"
#include "game/tasks/TaskTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/widgets/WidgetTypes.h"
#include "game/windows/WindowTypes.h"
#include "game/world/WorldTypes.h"

namespace game {

// Each subsystem registers its own types beside its code; this is the list of subsystems.
void RegisterTypes(engine::TypeRegistry& registry) {
  engine::RegisterRenderTypes(registry);
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterAnimTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterNavTypes(registry);
  RegisterAdsTypes(registry);
  RegisterAnalyticsTypes(registry);
  RegisterBagTypes(registry);
  RegisterCharacterTypes(registry);
  RegisterCraftTypes(registry);
  RegisterFoodTypes(registry);
  RegisterGuestTypes(registry);
  RegisterHouseTypes(registry);
  RegisterInteractTypes(registry);
  RegisterItemTypes(registry);
  RegisterPresentationTypes(registry);
  RegisterRewardTypes(registry);
  RegisterSettingsTypes(registry);
  RegisterSkinTypes(registry);
  RegisterStorageTypes(registry);
  RegisterTaskTypes(registry);
  RegisterTutorialTypes(registry);
  RegisterWidgetTypes(registry);
  RegisterWindowTypes(registry);
  RegisterWorldTypes(registry);
}

}  // namespace game
