#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/bag/Inventory.h"
#include "game/bag/SlotAddButton.h"
#include "game/items/FoodData.h"
#include "game/items/ItemContainer.h"
#include "game/items/SaveSystem.h"
#include "game/items/ToolData.h"
#include "game/widgets/CluePopUp.h"
#include "game/widgets/DeleteButton.h"
#include "game/widgets/InventoryItemUI.h"
#include "tests/HeadlessScene.h"

namespace game_test {

// A store that keeps a journal of every write and of the outermost batch boundaries, so a test
// can see which writes one change held.
class RecordingPrefsStore : public engine::PrefsStore {
 public:
  // "begin", "end", "set key=value", "delete key", "delete all", in the order they happened.
  std::vector<std::string> journal;

  int GetInt(std::string_view key) const override { return values_.GetInt(key); }
  std::string GetText(std::string_view key) const override { return values_.GetText(key); }
  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  void ForEach(const std::function<void(std::string_view, const engine::PrefsValue&)>& visit) const override {
    values_.ForEach(visit);
  }
  void SetInt(std::string_view key, int value) override {
    journal.push_back("set " + std::string(key) + "=" + std::to_string(value));
    values_.SetInt(key, value);
  }
  void SetText(std::string_view key, std::string_view value) override {
    journal.push_back("set " + std::string(key) + "=" + std::string(value));
    values_.SetText(key, value);
  }
  void DeleteKey(std::string_view key) override {
    journal.push_back("delete " + std::string(key));
    values_.DeleteKey(key);
  }
  void DeleteAll() override {
    journal.push_back("delete all");
    values_.DeleteAll();
  }

 protected:
  void BeginGroup() override { journal.push_back("begin"); }
  void EndGroup() override { journal.push_back("end"); }

 private:
  engine::MemoryPrefsStore values_;
};

// Remembers every raise of an event, with its arguments; unsubscribes when it goes.
template <class... Args>
class Heard {
 public:
  explicit Heard(engine::Event<Args...>& event) : event_(event) { event_.Add(this, &Heard::Note); }
  ~Heard() { event_.Remove(this, &Heard::Note); }
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;

  std::size_t Count() const { return calls_.size(); }
  auto Values() const requires(sizeof...(Args) == 1) {
    std::vector<std::tuple_element_t<0, std::tuple<Args...>>> values;
    for (const auto& call : calls_) values.push_back(std::get<0>(call));
    return values;
  }

 private:
  void Note(Args... args) { calls_.emplace_back(args...); }

  engine::Event<Args...>& event_;
  std::vector<std::tuple<Args...>> calls_;
};

template <class T>
T Define(std::string name, int maxStack) {
  T item;
  item.id = name;
  item.Name = std::move(name);
  item.Sprite.id = "sprite_" + item.Name;
  item.maxStack = maxStack;
  return item;
}

// The definitions every fixture scene knows.
struct Catalogue {
  game::ItemData wood = Define<game::ItemData>("Wood", 20);
  game::ItemData stone = Define<game::ItemData>("Stone", 20);
  game::ItemData shell = Define<game::ItemData>("Shell", 10);
  game::FoodData berry = Define<game::FoodData>("Berry", 20);
  game::ToolData axe = Define<game::ToolData>("Axe", 10);

  std::vector<const game::ItemData*> All() const { return {&wood, &stone, &shell, &berry, &axe}; }
  const game::ItemData* Find(std::string_view name) const {
    for (const game::ItemData* item : All())
      if (item->Name == name) return item;
    ADD_FAILURE() << "the catalogue has no item " << name;
    return nullptr;
  }
};

// A container whose scene-data fields are set in code, and which counts its display updates.
template <class Base>
class Configured : public Base {
 public:
  Configured(int slotCount, std::string key, bool saved) {
    this->slots = slotCount;
    this->pref = std::move(key);
    this->isSaved = saved;
  }
  int displayUpdates = 0;

 protected:
  void UpdateDisplay() override {
    ++displayUpdates;
    Base::UpdateDisplay();
  }
};
using TestContainer = Configured<game::ItemContainer>;
using TestInventory = Configured<game::Inventory>;

template <class T>
T& AttachTo(engine::SceneObject& object, std::vector<engine::Component*>& built) {
  auto& component = static_cast<T&>(object.Attach(std::make_unique<T>()));
  built.push_back(&component);
  return component;
}

// A template built in code: the root copy, placed when it stands at the top level, filled by the
// subclass, then run through "created" and "shown" like a loaded copy.
class CodeTemplate : public engine::TemplateSource {
 public:
  explicit CodeTemplate(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }
  engine::SceneObject* Build(engine::Scene& scene, engine::SceneObject* parent,
                             const Placement* placement) const override {
    std::vector<engine::Component*> built;
    engine::SceneObject& root = scene.CreateObject(name_ + "(Clone)", parent);
    if (placement != nullptr && parent == nullptr) {
      root.SetWorldPosition(placement->worldPosition);
      root.SetWorldRotation(placement->rotation);
    }
    Fill(scene, root, built);
    scene.RunCreatedAndShown(built);
    return &root;
  }

 protected:
  virtual void Fill(engine::Scene& scene, engine::SceneObject& root,
                    std::vector<engine::Component*>& built) const = 0;

 private:
  std::string name_;
};

// A hint template that only leaves its copy behind, so a test can see where the copy went.
class MarkerSource : public CodeTemplate {
 public:
  explicit MarkerSource(std::string name) : CodeTemplate(std::move(name)) {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject&, std::vector<engine::Component*>&) const override {}
};

inline engine::Template Marker(std::string name) {
  return engine::Template(std::make_shared<MarkerSource>(std::move(name)));
}

// A hint as the scene data authors one: the pop-up with its picture and its text.
class HintSource : public CodeTemplate {
 public:
  explicit HintSource(std::string name) : CodeTemplate(std::move(name)) {}

 protected:
  void Fill(engine::Scene& scene, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& hint = AttachTo<game::CluePopUp>(root, built);
    hint.icon = &AttachTo<engine::UiImage>(scene.CreateObject("Icon", &root), built);
    hint.clueText = &AttachTo<engine::UiText>(scene.CreateObject("Text", &root), built);
  }
};

// The inventory slot view as the scene data authors it: the root with the view and its animator
// (a looping shake and a one-off bounce), an icon, a count, a durability bar and a hidden delete
// button wired to the view.
class SlotViewSource : public CodeTemplate {
 public:
  SlotViewSource() : CodeTemplate("InventorySlot") {}

 protected:
  void Fill(engine::Scene& scene, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& view = AttachTo<game::InventoryItemUI>(root, built);
    auto& animator = AttachTo<engine::AnimationPlayer>(root, built);
    animator.states.resize(2);
    animator.states[0].name = "ShakeAnimation";
    animator.states[0].loop = true;
    animator.states[0].rotation = {{0.0f, -5.0f}, {0.1f, 5.0f}, {0.2f, -5.0f}};
    animator.states[1].name = "Bounce";
    animator.states[1].scale = {{0.0f, {1.0f, 1.0f}}, {0.1f, {1.2f, 1.2f}}, {0.2f, {1.0f, 1.0f}}};
    view.animator = &animator;
    view.icon = &AttachTo<engine::UiImage>(scene.CreateObject("Icon", &root), built);
    view.countText = &AttachTo<engine::UiText>(scene.CreateObject("Count", &root), built);
    view.toolDurabilityBar = &AttachTo<engine::UiImage>(scene.CreateObject("Bar", &root), built);
    engine::SceneObject& deleteObject = scene.CreateObject("Delete", &root);
    deleteObject.Hide();
    auto& deleteButton = AttachTo<engine::UiButton>(deleteObject, built);
    deleteButton.onClick.Add([target = engine::Handle<game::InventoryItemUI>(&view)] {
      if (target) target->DeleteItemInCell();
    });
    view.deleteButton = &deleteObject;
    view.isDeleted = true;
  }
};

class SlotAddButtonSource : public CodeTemplate {
 public:
  SlotAddButtonSource() : CodeTemplate("SlotAddButton") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    AttachTo<game::SlotAddButton>(root, built);
  }
};

// A slot list written as "Wood:18" for a stack and "" for an empty slot, in slot order.
using Slots = std::vector<std::string>;

// One running game scene on a store that outlives it, so that Restart() plays a relaunch: the
// scene goes and a new one is built on the same store.
class GameWorld {
 public:
  Catalogue items;
  RecordingPrefsStore store;

  GameWorld() { Start(); }

  engine::Scene& Scene() { return *scene_; }
  game::SaveSystem& Saves() { return *saves_; }

  void Restart() {
    scene_.reset();
    Start();
  }
  // One frame: runs the first activations of everything built since the last one.
  void Frame() { scene_->Tick(1.0f / 60.0f); }

  TestContainer& AddContainer(int slots, std::string pref = "chest", bool saved = true) {
    return scene_->CreateObject("Chest").Add<TestContainer>(slots, std::move(pref), saved);
  }

  // An unsaved container already through its first frame, holding exactly `layout`.
  TestContainer& AddContainerHolding(const Slots& layout) {
    TestContainer& container = AddContainer(static_cast<int>(layout.size()), "chest", false);
    Lay(container, layout);
    Frame();
    return container;
  }

  // The inventory with its panel and templates; its first frame has not run yet.
  TestInventory& AddInventory(int slots, int maxSlots, bool saved = true) {
    engine::SceneObject& object = scene_->CreateObject("Inventory");
    auto& inventory = object.Add<TestInventory>(slots, "inv", saved);
    inventory.maxSlots = maxSlots;
    inventory.panel = &scene_->CreateObject("Panel", &object);
    inventory.itemUITemplate = engine::Template(std::make_shared<SlotViewSource>());
    inventory.slotAddButtonTemplate = engine::Template(std::make_shared<SlotAddButtonSource>());
    return inventory;
  }

  game::DeleteButton& AddDeleteButton() {
    return scene_->CreateObject("DeleteMode").Add<game::DeleteButton>();
  }

  // A slot view of its own at the top level, showing nothing yet.
  game::InventoryItemUI& AddView() {
    engine::SceneObject* root = SlotViewSource().Build(*scene_, nullptr, nullptr);
    return *root->Get<game::InventoryItemUI>();
  }
  // A view showing slot `slot` of a container that builds no views of its own.
  game::InventoryItemUI& AddViewOf(game::ItemContainer& container, int slot) {
    game::InventoryItemUI& view = AddView();
    view.SetItem(container.items[static_cast<std::size_t>(slot)], &container);
    view.Slot = slot;
    return view;
  }

  // Fills the slot list directly: "Wood:18" is a stack, "" an empty slot.
  void Lay(game::ItemContainer& container, const Slots& slots) const {
    container.items.clear();
    for (std::string_view slot : slots) {
      if (slot.empty()) {
        container.items.emplace_back();
        continue;
      }
      const std::size_t colon = slot.find(':');
      container.items.push_back(std::make_shared<game::InventoryItem>(
          items.Find(slot.substr(0, colon)), std::stoi(std::string(slot.substr(colon + 1)))));
    }
  }

 private:
  void Start() {
    scene_ = std::make_unique<tidepaw_test::HeadlessScene>(store);
    saves_ = &scene_->CreateObject("SaveSystem").Add<game::SaveSystem>();
    saves_->allItems = items.All();
  }

  std::unique_ptr<tidepaw_test::HeadlessScene> scene_;
  game::SaveSystem* saves_ = nullptr;
};

inline int Total(const game::ItemContainer& container, const game::ItemData& item) {
  int total = 0;
  for (const game::Stack& stack : container.items)
    if (stack && stack->ItemData == &item) total += stack->Count;
  return total;
}

// Writes a stored value of either type, for tables of saves that mix them.
inline void Put(engine::PrefsStore& store, std::string_view key, int value) { store.SetInt(key, value); }
inline void Put(engine::PrefsStore& store, std::string_view key, const std::string& value) {
  store.SetText(key, value);
}

inline Slots Contents(const game::ItemContainer& container) {
  Slots slots;
  for (const game::Stack& stack : container.items)
    slots.push_back(stack ? stack->ItemData->Name + ":" + std::to_string(stack->Count) : "");
  return slots;
}

}  // namespace game_test
