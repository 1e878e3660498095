#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiText.h"
#include "game/GameTypes.h"
#include "game/bag/Inventory.h"
#include "game/character/AIMover.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/Interactable.h"
#include "tests/HeadlessScene.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace game_test {
namespace {

// A small island written as the content writes it, every field by its scene-data name: the cat
// standing at a tree's interaction point, two capped shells, a house, the energy bar, the camera
// fit and the tap input.
constexpr const char* kIsland = R"({
 "assets": [{"type": "ItemData", "id": "wood", "Name": "Wood"},
            {"type": "ToolData", "id": "axe", "Name": "Axe", "maxStack": 10, "Damage": 1}],
 "templates": [
  {"name": "ItemNotice", "components": [{"type": "ItemAddPopUp"}]},
  {"name": "Hint", "components": [{"type": "CluePopUp"}]},
  {"name": "Indicator", "components": [{"type": "SpriteView"},
                                       {"type": "ToolPopUp", "icon": "Indicator:SpriteView"}]}],
 "objects": [
  {"name": "Camera", "components": [{"type": "Camera"},
     {"type": "CameraHorizontalLock", "mainCamera": "Camera:Camera", "minimalHorizontalSize": 4}]},
  {"name": "Inventory", "components": [{"type": "Inventory", "isSaved": false, "slots": 4}]},
  {"name": "Energy", "components": [{"type": "EnergyManager", "maxEnergy": 50, "energyText": "Energy/Text:UiText"}],
   "children": [{"name": "Text", "components": [{"type": "UiText"}]}]},
  {"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [5, 8], "walkable": true}]},
  {"name": "Nav", "components": [{"type": "NavSurface"}]},
  {"name": "Tree", "position": [1, 2],
   "components": [{"type": "SpriteView", "sortingOrder": 10}, {"type": "BoxCollider2D"},
                  {"type": "SpriteSorter", "runOnlyOnce": true}, {"type": "LogInteractable"},
                  {"type": "GatheredInteractables", "interactionPoint": "./Point", "recharge": 60,
                   "sr": "Tree:SpriteView", "items": [{"item": "wood", "count": 3}], "neededTools": ["axe"],
                   "startHealth": 3, "timeBetweenGathering": 1.5, "energyForHit": 2, "popUp": "ItemNotice",
                   "toolPopUp": "Indicator", "popUpTime": 0.35, "gatherSound": "chop",
                   "toolNeededPopUp": "Hint", "energyPopUp": "Hint", "inventoryFullPopUp": "Hint",
                   "onInteractEvent": [{"target": "Energy:EnergyManager", "operation": "AddEnergy",
                                        "argument": 1}]}],
   "children": [{"name": "Point", "position": [0, -0.5]}]},
  {"name": "Shells",
   "components": [{"type": "MaxCountInteractables", "interactables": ["Shells/A", "Shells/B"], "maxCount": 1,
                   "checkTick": 20}],
   "children": [
    {"name": "A", "position": [-1, -3], "components": [{"type": "TakedWithMaxCount"},
      {"type": "TakedInteractable", "isManualRecharge": true, "items": [{"item": "wood", "count": 1}],
       "popUp": "ItemNotice", "popUpTime": 0.35, "inventoryFullPopUp": "Hint"}]},
    {"name": "B", "position": [-2, -3], "components": [{"type": "TakedWithMaxCount"},
      {"type": "TakedInteractable", "isManualRecharge": true, "items": [{"item": "wood", "count": 1}],
       "popUp": "ItemNotice", "popUpTime": 0.35, "inventoryFullPopUp": "Hint"}]}]},
  {"name": "Crate", "position": [-1, 3], "components": [{"type": "LootItems"},
     {"type": "Chest", "items": [{"item": "wood", "count": 2}], "popUp": "ItemNotice", "inventoryFullPopUp": "Hint"}]},
  {"name": "House", "position": [-1, 1], "components": [
     {"type": "Building", "recharge": 0.5, "onInteract": [{"target": "Input:TouchControl", "operation": "StopMove"}]}]},
  {"name": "Cat", "position": [1, 1.5],
   "components": [{"type": "NavAgent"}, {"type": "AIMover", "agent": "Cat:NavAgent"}, {"type": "Interactor"},
                  {"type": "AnimationController", "animator": "Cat/Art:AnimationPlayer", "rotatedGO": "Cat/Art"},
                  {"type": "StateSwitcher"}],
   "children": [{"name": "Art", "components": [{"type": "AnimationPlayer", "states": [
      {"name": "Walk", "loop": true, "rotation": [{"t": 0, "value": 0}]},
      {"name": "Idle", "loop": true, "rotation": [{"t": 0, "value": 0}]}]}]}]},
  {"name": "Input", "components": [
     {"type": "TouchControl", "aimover": "Cat:AIMover", "interactor": "Cat:Interactor", "clickSound": "click"}]},
  {"name": "Window", "shown": false, "components": [{"type": "UIWindowBehaviour"}]}
 ]})";

class InteractablesInSceneData : public ::testing::Test {
 protected:
  InteractablesInSceneData() {
    // The types must be registered before Load, which receives the registry to resolve the "type"
    // names in the JSON.
    game::RegisterTypes(registry);
    prefs_test::WriteFile(dir.Path() / "island.json", kIsland);
    std::filesystem::create_directories(dir.Path() / "sounds");
    // These are the sound names that kIsland uses in "gatherSound" and "clickSound". The files are
    // empty, as the test only needs them to exist.
    for (const char* sound : {"chop", "click"})
      prefs_test::WriteFile(dir.Path() / "sounds" / (std::string(sound) + ".wav"), "");
    content = engine::Content::Load(dir.Path(), registry, errors);
    if (content) content->BuildScene(scene, errors);
  }

  // Finds an object by its path from the root, such as "Shells/A", and returns its component. T
  // may be a base class: the shells and the house are fetched as Interactable although the content
  // gives them derived types.
  template <class T>
  T& On(const char* path) {
    engine::SceneObject* object = scene.FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->Get<T>();
  }
  int Wood() {
    int total = 0;
    // Empty slots are null stacks and are skipped. The comparison uses the display name "Wood",
    // not the asset id "wood".
    for (const game::Stack& stack : game::Inventory::Instance->items)
      if (stack && stack->ItemData->Name == "Wood") total += stack->Count;
    return total;
  }

  prefs_test::TempDir dir;
  engine::TypeRegistry registry;
  engine::LoadErrors errors;
  std::unique_ptr<engine::Content> content;
  tidepaw_test::HeadlessScene scene;
};

TEST_F(InteractablesInSceneData, EveryFieldIsReadByItsNameAndATapOnTheTreeChopsItDown) {
  ASSERT_TRUE(content);
  // Lists every load error before the assertion below ends the test, so one run shows all the
  // wrong fields.
  for (const auto& error : errors) ADD_FAILURE() << error.ToString();
  ASSERT_TRUE(errors.empty());
  // The axe is the only ToolData in the content. The tree lists it in "neededTools", so without
  // one in the bag the tap could not start the chopping.
  game::Inventory::Instance->ItemAdd(content->AssetsOf<game::ToolData>().front(), 10);
  // Two frames are needed because the cap on the shells takes effect only in the second one.
  scene.Tick(0.25f);
  scene.Tick(0.25f);

  EXPECT_NEAR(engine::Camera::Main(scene)->size, 4.0f / 0.5625f, 1e-4f);
  // The content gives the tree a sortingOrder of 10, so this value shows that its SpriteSorter has
  // run and replaced it.
  EXPECT_EQ(On<engine::SpriteView>("Tree").sortingOrder, 49980);
  // Only the difference between the two shells is checked, since the test does not depend on which
  // one the cap picks.
  const bool aReady = On<game::Interactable>("Shells/A").IsCanInteract();
  EXPECT_NE(aReady, On<game::Interactable>("Shells/B").IsCanInteract())
      << "the cap of one readies exactly one";

  // Converted after the first frames, when the camera already has the size checked above; the
  // mapping to the screen depends on that size. The point is the tree's own position, inside its
  // collider.
  const engine::Vec2 screen = engine::Camera::Main(scene)->WorldToScreen({1.0f, 2.0f, 0.0f});
  scene.GetPlatform().input.Push({0, engine::PointerPhase::Down, screen.x, screen.y});
  scene.Tick(0.25f);
  // One frame is enough because the cat already stands at the interaction point: the tree at (1,
  // 2) plus the point's offset (0, -0.5) gives the cat's position (1, 1.5).
  ASSERT_TRUE(On<game::GatheredInteractables>("Tree").IsGathering());
  // 18 frames of 0.25 s make 4.5 s, the time of three hits 1.5 s apart, which use up the
  // startHealth of 3.
  for (int frame = 0; frame < 18; ++frame) scene.Tick(0.25f);

  EXPECT_EQ(Wood(), 3);
  // 50 less three hits of 2 is 44, and the tree's onInteractEvent adds 1 once for the whole
  // chopping, not once per hit.
  EXPECT_EQ(On<engine::UiText>("Energy/Text").Text(), "45/50");

  On<game::Interactable>("House").Interaction();
  EXPECT_FALSE(game::AIMover::Instance->isCanMove) << "the house's list stopped the cat";
}

}  // namespace
}  // namespace game_test
