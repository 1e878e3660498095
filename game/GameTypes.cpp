#include "game/GameTypes.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioChannel.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/ads/AdCard.h"
#include "game/ads/AdsController.h"
#include "game/ads/ConsentWindow.h"
#include "game/ads/VideoAdsInitializer.h"
#include "game/ads/VideoRewardAd.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/EventSender.h"
#include "game/character/AIMover.h"
#include "game/character/AnimationController.h"
#include "game/character/EnergyManager.h"
#include "game/character/Interactor.h"
#include "game/character/StateSwitcher.h"
#include "game/character/TouchControl.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/craft/CraftItemButton.h"
#include "game/craft/CraftOnDropItem.h"
#include "game/craft/CraftPanel.h"
#include "game/craft/CraftSlotChangeTrigger.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/RecipeUI.h"
#include "game/craft/Shop.h"
#include "game/food/EnergyPanel.h"
#include "game/food/EnergyPanelBounceAnimation.h"
#include "game/food/EnergyPanelOpen.h"
#include "game/food/FoodChooseButton.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestPanel.h"
#include "game/guests/GuestSpawn.h"
#include "game/house/BagExpander.h"
#include "game/house/House.h"
#include "game/house/HousePanel.h"
#include "game/interact/Building.h"
#include "game/interact/Chest.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/Interactable.h"
#include "game/interact/LogInteractable.h"
#include "game/interact/LootItems.h"
#include "game/interact/MaxCountInteractables.h"
#include "game/interact/TakedInteractable.h"
#include "game/interact/TakedWithMaxCount.h"
#include "game/items/FoodData.h"
#include "game/items/Inventory.h"
#include "game/items/ItemContainer.h"
#include "game/items/SaveSystem.h"
#include "game/items/SlotAddButton.h"
#include "game/items/TimerController.h"
#include "game/items/ToolData.h"
#include "game/presentation/ButtonsSwither.h"
#include "game/presentation/CameraHorizontalLock.h"
#include "game/presentation/ObjectsDeleter.h"
#include "game/presentation/ParticleSpawn.h"
#include "game/presentation/SpriteSorter.h"
#include "game/presentation/TextAnimation.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/ItemGiver.h"
#include "game/rewards/RewardButton.h"
#include "game/rewards/RewardCallButton.h"
#include "game/rewards/RewardController.h"
#include "game/rewards/TokenBanner.h"
#include "game/settings/InterfaceSettings.h"
#include "game/settings/InterfaceSettingsPanel.h"
#include "game/settings/LeftHandMirror.h"
#include "game/settings/LocalSwitcher.h"
#include "game/settings/LocaleSwitchButton.h"
#include "game/settings/SettingsPanel.h"
#include "game/settings/Sound.h"
#include "game/settings/SoundEffect.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinController.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"
#include "game/tutorial/CraftTuttorialStep.h"
#include "game/tutorial/FirstLaunch.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TaskAwait.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/tutorial/Tuttorial.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/ui/AffordableLook.h"
#include "game/ui/BackDragPanelSwitcher.h"
#include "game/ui/ClickOnItem.h"
#include "game/ui/CluePopUp.h"
#include "game/ui/DeleteButton.h"
#include "game/ui/DragItem.h"
#include "game/ui/InventoryChangeItemsChecker.h"
#include "game/ui/InventoryFullEvent.h"
#include "game/ui/InventoryItemUI.h"
#include "game/ui/ItemAddOnDrag.h"
#include "game/ui/ItemAddPopUp.h"
#include "game/ui/ItemDragSwitch.h"
#include "game/ui/ItemPointerInteract.h"
#include "game/ui/KeepOnScreen.h"
#include "game/ui/KeyboardControl.h"
#include "game/ui/MainCanvas.h"
#include "game/ui/OpenUrlButton.h"
#include "game/ui/StorageBounce.h"
#include "game/ui/StorageItemUI.h"
#include "game/ui/StoragePanel.h"
#include "game/ui/ToolPopUp.h"
#include "game/ui/UIWindowBehaviour.h"
#include "game/world/CameraFollow.h"
#include "game/world/IslandOpen.h"
#include "game/world/IslandOpenAnimation.h"

namespace game {

void RegisterTypes(engine::TypeRegistry& registry) {
  engine::RegisterRenderTypes(registry);
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterAnimTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterNavTypes(registry);
  registry.AddAsset<ItemData>("ItemData");
  registry.AddAsset<FoodData>("FoodData");
  registry.AddAsset<ToolData>("ToolData");
  registry.AddAsset<Recipe>("Recipe");
  registry.AddAsset<Task>("Task");
  registry.AddComponent<ItemContainer>("ItemContainer");
  registry.AddComponent<Inventory>("Inventory");
  registry.AddComponent<SaveSystem>("SaveSystem");
  registry.AddComponent<SlotAddButton>("SlotAddButton");
  registry.AddComponent<TimerController>("TimerController");
  registry.AddComponent<InventoryItemUI>("InventoryItemUI");
  registry.AddComponent<DeleteButton>("DeleteButton");
  registry.AddComponent<MainCanvas>("MainCanvas");
  registry.AddComponent<ItemPointerInteract>("ItemPointerInteract");
  registry.AddComponent<ItemAddOnDrag>("ItemAddOnDrag");
  registry.AddComponent<BackDragPanelSwitcher>("BackDragPanelSwitcher");
  registry.AddComponent<ClickOnItem>("ClickOnItem");
  registry.AddComponent<DragItem>("DragItem");
  registry.AddComponent<ItemDragSwitch>("ItemDragSwitch");
  registry.AddComponent<CluePopUp>("CluePopUp");
  registry.AddComponent<ItemAddPopUp>("ItemAddPopUp");
  registry.AddComponent<KeepOnScreen>("KeepOnScreen");
  registry.AddComponent<KeyboardControl>("KeyboardControl");
  registry.AddComponent<AffordableLook>("AffordableLook");
  registry.AddComponent<ToolPopUp>("ToolPopUp");
  registry.AddComponent<Sound>("Sound");
  registry.AddComponent<SettingsPanel>("SettingsPanel");
  registry.AddComponent<InterfaceSettings>("InterfaceSettings");
  registry.AddComponent<InterfaceSettingsPanel>("InterfaceSettingsPanel");
  registry.AddComponent<LeftHandMirror>("LeftHandMirror");
  registry.AddComponent<UIWindowBehaviour>("UIWindowBehaviour");
  registry.AddComponent<StoragePanel>("StoragePanel");
  registry.AddComponent<StorageItemUI>("StorageItemUI");
  registry.AddComponent<StorageBounce>("StorageBounce");
  registry.AddComponent<InventoryChangeItemsChecker>("InventoryChangeItemsChecker");
  registry.AddComponent<InventoryFullEvent>("InventoryFullEvent");
  registry.AddComponent<TouchControl>("TouchControl");
  registry.AddComponent<AIMover>("AIMover");
  registry.AddComponent<AnimationController>("AnimationController");
  registry.AddComponent<Interactor>("Interactor");
  registry.AddComponent<EnergyManager>("EnergyManager");
  registry.AddComponent<StateSwitcher>("StateSwitcher");
  registry.AddComponent<Interactable>("Interactable");
  registry.AddComponent<Building>("Building");
  registry.AddComponent<LogInteractable>("LogInteractable");
  registry.AddComponent<GatheredInteractables>("GatheredInteractables");
  registry.AddComponent<TakedInteractable>("TakedInteractable");
  registry.AddComponent<Chest>("Chest");
  registry.AddComponent<MaxCountInteractables>("MaxCountInteractables");
  registry.AddComponent<LootItems>("LootItems");
  registry.AddComponent<TakedWithMaxCount>("TakedWithMaxCount");
  registry.AddComponent<RecipeCrafter>("RecipeCrafter");
  registry.AddComponent<Bench>("Bench");
  registry.AddComponent<RecipeUI>("RecipeUI");
  registry.AddComponent<CraftItemButton>("CraftItemButton");
  registry.AddComponent<CraftOnDropItem>("CraftOnDropItem");
  registry.AddComponent<CraftBuildingPanel>("CraftBuildingPanel");
  registry.AddComponent<CraftSlotChangeTrigger>("CraftSlotChangeTrigger");
  registry.AddComponent<CraftPanel>("CraftPanel");
  registry.AddComponent<GardenGrow>("GardenGrow");
  registry.AddComponent<Shop>("Shop");
  registry.AddComponent<CameraHorizontalLock>("CameraHorizontalLock");
  registry.AddComponent<SpriteSorter>("SpriteSorter");
  registry.AddComponent<TuttorialStepTrigger>("TuttorialStepTrigger");
  registry.AddComponent<Tuttorial>("Tuttorial");
  registry.AddComponent<FirstLaunch>("FirstLaunch");
  registry.AddComponent<CraftTuttorialStep>("CraftTuttorialStep");
  registry.AddComponent<FoodTuttorialStep>("FoodTuttorialStep");
  registry.AddComponent<TaskAwait>("TaskAwait");
  registry.AddComponent<TutorialBubble>("TutorialBubble");
  registry.AddComponent<TutorialSpeech>("TutorialSpeech");
  registry.AddComponent<TaskPanel>("TaskPanel");
  registry.AddComponent<House>("House");
  registry.AddComponent<HousePanel>("HousePanel");
  registry.AddComponent<BagExpander>("BagExpander");
  registry.AddComponent<SkinController>("SkinController");
  registry.AddComponent<SkinChooseButton>("SkinChooseButton");
  registry.AddComponent<SkinBuyButton>("SkinBuyButton");
  registry.AddComponent<ParticleSpawn>("ParticleSpawn");
  registry.AddComponent<SoundEffect>("SoundEffect");
  registry.AddComponent<LocalSwitcher>("LocalSwitcher");
  registry.AddComponent<LocaleSwitchButton>("LocaleSwitchButton");
  registry.AddComponent<Analytics>("Analytics");
  registry.AddComponent<EventSender>("EventSender");
  registry.AddComponent<TextAnimation>("TextAnimation");
  registry.AddComponent<ObjectsDeleter>("ObjectsDeleter");
  registry.AddComponent<ButtonsSwither>("ButtonsSwither");
  registry.AddComponent<OpenUrlButton>("OpenUrlButton");
  registry.AddComponent<IslandOpen>("IslandOpen");
  registry.AddComponent<IslandOpenAnimation>("IslandOpenAnimation");
  registry.AddComponent<CameraFollow>("CameraFollow");
  registry.AddComponent<FoodChooseButton>("FoodChooseButton");
  registry.AddComponent<EnergyPanel>("EnergyPanel");
  registry.AddComponent<EnergyPanelOpen>("EnergyPanelOpen");
  registry.AddComponent<EnergyPanelBounceAnimation>("EnergyPanelBounceAnimation");
  registry.AddComponent<Guest>("Guest");
  registry.AddComponent<GuestSpawn>("GuestSpawn");
  registry.AddComponent<GuestPanel>("GuestPanel");
  registry.AddComponent<VideoRewardAd>("VideoRewardAd");
  registry.AddComponent<RewardController>("RewardController");
  registry.AddComponent<ItemGiver>("ItemGiver");
  registry.AddComponent<RewardCallButton>("RewardCallButton");
  registry.AddComponent<RewardButton>("RewardButton");
  registry.AddComponent<DailyRewardButton>("DailyRewardButton");
  registry.AddComponent<TokenBanner>("TokenBanner");
  registry.AddComponent<VideoAdsInitializer>("VideoAdsInitializer");
  registry.AddComponent<AdsController>("AdsController");
  registry.AddComponent<AdCard>("AdCard");
  registry.AddComponent<ConsentWindow>("ConsentWindow");
}

}  // namespace game
