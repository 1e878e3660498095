#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/Frame.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"
#include "game/bag/Inventory.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {

// The bag grown far past its authored size, so that a change shows on this many slot views.
inline constexpr int kBagSlots = 40;

// The real bag of the shipped content with its views, on the given store: its maximum raised and
// the bag grown to kBagSlots, every slot holding a stack, its list already saved, so each
// change from here on is exactly one write that replaces an existing row.
class BagWorld {
 public:
  explicit BagWorld(engine::PrefsStore& store) : scene_(store) {
    game::RegisterTypes(registry_);
    content_ = engine::Content::Load(TIDEPAW_SOURCE_CONTENT, registry_, errors_);
    if (!errors_.empty() || !content_->BuildScene(scene_, errors_) || game::Inventory::Instance == nullptr ||
        game::SaveSystem::Instance == nullptr) {
      fault_ = "the content did not load:";
      for (const engine::LoadError& error : errors_) fault_ += " " + error.ToString() + ";";
      return;
    }
    bag_ = game::Inventory::Instance;
    // A stored slot count is cut to the bag's maximum, so the maximum is raised first.
    bag_->maxSlots = kBagSlots;
    bag_->AddSlots(kBagSlots - bag_->Slots());
    // Every slot holds a stack, cycling through the content's items, so every view shows one.
    const std::vector<const game::ItemData*> items = content_->AssetsOf<game::ItemData>();
    for (std::size_t i = 0; i < bag_->items.size(); ++i)
      bag_->items[i] = std::make_shared<game::InventoryItem>(items[i % items.size()], 1);
    AddOne();
    scene_.Tick(kFrame);
  }
  BagWorld(const BagWorld&) = delete;
  BagWorld& operator=(const BagWorld&) = delete;

  // Empty when the world is ready.
  const std::string& Fault() const { return fault_; }
  engine::Scene& Scene() { return scene_; }
  game::Inventory& Bag() { return *bag_; }
  game::InventoryItem& FirstStack() { return *bag_->items.front(); }

  // One unit into the first stack, which is set back in place, unsaved, once full: the add
  // saves and shows the whole list anyway.
  void AddOne() {
    game::InventoryItem& stack = FirstStack();
    if (stack.Count == stack.ItemData->maxStack) stack.Count = 1;
    bag_->ItemAdd(stack.ItemData, 1);
  }

 private:
  engine::TypeRegistry registry_;
  engine::LoadErrors errors_;
  std::unique_ptr<engine::Content> content_;
  tidepaw_test::HeadlessScene scene_;
  game::Inventory* bag_ = nullptr;
  std::string fault_;
};

}  // namespace tidepaw_bench
