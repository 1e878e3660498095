#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/character/EnergyManager.h"
#include "game/interact/Chest.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/Interactable.h"
#include "game/interact/TakedInteractable.h"
#include "game/settings/Sound.h"
#include "game/widgets/CluePopUp.h"
#include "game/widgets/ItemAddPopUp.h"
#include "game/widgets/ToolPopUp.h"
#include "tests/game/GameFixture.h"

namespace game_test {

// A frame length that binary floats hold exactly, so game time lands on 1.5, 3.0 and 4.5 and
// not a hair before or after them.
constexpr float kStep = 0.25f;

class ItemNoticeSource : public CodeTemplate {
 public:
  ItemNoticeSource() : CodeTemplate("ItemNotice") {}

 protected:
  void Fill(engine::Scene& scene, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& notice = AttachTo<game::ItemAddPopUp>(root, built);
    notice.icon = &AttachTo<engine::UiImage>(scene.CreateObject("Icon", &root), built);
    notice.countText = &AttachTo<engine::UiText>(scene.CreateObject("Count", &root), built);
  }
};

class IndicatorSource : public CodeTemplate {
 public:
  IndicatorSource() : CodeTemplate("Indicator") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& indicator = AttachTo<game::ToolPopUp>(root, built);
    indicator.icon = &AttachTo<engine::SpriteView>(root, built);
    indicator.animator = &AttachTo<engine::AnimationPlayer>(root, built);
  }
};

// The world of the cat's islands without the cat: an unsaved inventory, the energy bar, a sound
// board whose plays the null audio device records, and the pop-up templates the interactables
// copy. Interactables are added on an island object that stands off the origin, so a pop-up
// placed by local instead of world position shows up in the wrong place.
class Island {
 public:
  GameWorld world;
  game::ToolData pickaxe = Define<game::ToolData>("Pickaxe", 10);
  engine::Template notice{std::make_shared<ItemNoticeSource>()};
  engine::Template fullHint{std::make_shared<HintSource>("FullHint")};
  engine::Template toolHint{std::make_shared<HintSource>("ToolHint")};
  engine::Template energyHint{std::make_shared<HintSource>("EnergyHint")};
  engine::Template indicator{std::make_shared<IndicatorSource>()};

  // `inventory` is the slot layout, "" for an empty slot. Nothing has been first activated yet,
  // so a test may still write the store to play a later launch.
  explicit Island(const Slots& inventory = Slots(6, "")) {
    world.items.axe.Damage = 1;
    pickaxe.Damage = 2;
    inventory_ =
        &world.AddInventory(static_cast<int>(inventory.size()), static_cast<int>(inventory.size()), false);
    world.Lay(*inventory_, inventory);
    BuildSound();
    BuildEnergy();
    island_ = &Scene().CreateObject("Island");
    island_->SetLocalPosition({1.0f, 2.0f, 0.0f});
  }

  engine::Scene& Scene() { return world.Scene(); }
  game::ItemContainer& Inventory() { return *inventory_; }
  game::EnergyManager& Energy() { return *energy_; }
  engine::UiText& EnergyText() { return *energyText_; }
  engine::UiImage& EnergyBar() { return *energyBar_; }
  int Held(const game::ItemData& item) const { return Total(*inventory_, item); }

  // One frame of kStep; the first runs every first activation.
  void Step() { Scene().Tick(kStep); }
  // Frames of kStep until game time reaches `time`.
  void RunUntil(float time) {
    while (Scene().Time() < time) Step();
  }

  // An interactable of type T on the island at `local`, drawn above the ground, with a collider
  // to tap, a "Bounce" state and its interaction point half a unit below it.
  template <class T>
  T& Add(std::string name, engine::Vec3 local = {}) {
    engine::SceneObject& object = Scene().CreateObject(std::move(name), island_);
    object.SetLocalPosition(local);
    auto& view = object.Add<engine::SpriteView>();
    view.sortingOrder = 10;
    view.sprite.id = "fresh";
    object.Add<engine::BoxCollider2D>();
    auto& animator = object.Add<engine::AnimationPlayer>();
    animator.states.resize(1);
    animator.states[0].name = "Bounce";
    animator.states[0].scale = {{0.0f, {1.0f, 1.0f}}, {0.1f, {1.2f, 1.2f}}, {0.2f, {1.0f, 1.0f}}};
    engine::SceneObject& point = Scene().CreateObject("Point", &object);
    point.SetLocalPosition({0.0f, -0.5f, 0.0f});
    T& interactable = object.Add<T>();
    interactable.sr = &view;
    interactable.animator = &animator;
    interactable.bounceAnimationName = "Bounce";
    interactable.interactionPoint = &point;
    interactable.activeSprite.id = "fresh";
    interactable.inactiveSprite.id = "spent";
    interactable.recharge = 60.0f;
    return interactable;
  }

  // A tree as the content lays one out, on the timeline of three hits 1.5 s apart.
  game::GatheredInteractables& AddTree(std::string name = "Tree", engine::Vec3 local = {}) {
    auto& tree = Add<game::GatheredInteractables>(std::move(name), local);
    tree.items = {{&world.items.wood, 3}};
    tree.neededTools = {&world.items.axe};
    tree.startHealth = 3;
    tree.timeBetweenGathering = 1.5f;
    tree.energyForHit = 2;
    tree.popUpTime = 0.5f;
    tree.gatherSound.id = "chop";
    tree.getSound.id = "got";
    tree.popUp = notice;
    tree.toolPopUp = indicator;
    tree.toolNeededPopUp = toolHint;
    tree.energyPopUp = energyHint;
    tree.inventoryFullPopUp = fullHint;
    return tree;
  }

  game::TakedInteractable& AddPickUp(std::vector<game::InventoryItem> items, std::string name = "Bush") {
    auto& pickUp = Add<game::TakedInteractable>(std::move(name));
    pickUp.items = std::move(items);
    pickUp.popUp = notice;
    pickUp.popUpTime = 0.5f;
    pickUp.inventoryFullPopUp = fullHint;
    return pickUp;
  }

  game::Chest& AddChest(std::vector<game::InventoryItem> items) {
    auto& chest = Add<game::Chest>("Chest");
    chest.items = std::move(items);
    chest.popUp = notice;
    chest.inventoryFullPopUp = fullHint;
    return chest;
  }

  // The live top-level copies of a template, in scene order.
  std::vector<engine::SceneObject*> Copies(std::string_view templateName) {
    std::vector<engine::SceneObject*> copies;
    const std::string name = std::string(templateName) + "(Clone)";
    for (std::size_t i = 0; i < Scene().RootCount(); ++i) {
      engine::SceneObject& root = Scene().Root(i);
      if (root.Name() == name && !root.IsDestroyed()) copies.push_back(&root);
    }
    return copies;
  }
  std::size_t CountOf(std::string_view templateName) { return Copies(templateName).size(); }

  // How often the clip was played on the sound board.
  int Plays(std::string_view clip) {
    int count = 0;
    for (const auto& play : Scene().GetPlatform().NullAudio().Plays()) count += play.clip == clip;
    return count;
  }

 private:
  void BuildSound() {
    engine::SceneObject& audio = Scene().CreateObject("Audio");
    auto& board = audio.Add<game::Sound>();
    for (int i = 0; i < 4; ++i)
      board.sounds.emplace_back(
          &Scene().CreateObject("Effect" + std::to_string(i), &audio).Add<engine::AudioChannel>());
  }

  void BuildEnergy() {
    engine::SceneObject& hud = Scene().CreateObject("Energy");
    energy_ = &hud.Add<game::EnergyManager>();
    energy_->maxEnergy = 100;
    energyBar_ = &Scene().CreateObject("Bar", &hud).Add<engine::UiImage>();
    energyText_ = &Scene().CreateObject("Text", &hud).Add<engine::UiText>();
    energy_->bar = energyBar_;
    energy_->energyText = energyText_;
  }

  game::ItemContainer* inventory_ = nullptr;
  game::EnergyManager* energy_ = nullptr;
  engine::UiImage* energyBar_ = nullptr;
  engine::UiText* energyText_ = nullptr;
  engine::SceneObject* island_ = nullptr;
};

}  // namespace game_test
