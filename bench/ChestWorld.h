#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench/Frame.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/ItemContainer.h"
#include "game/items/ItemData.h"
#include "game/items/SaveSystem.h"
#include "tests/HeadlessScene.h"

namespace tidepaw_bench {

// A grown-up chest: the longest item list one change rewrites.
inline constexpr int kStacks = 40;
// Half of kMaxStack, so a stack has room to gain and to lose units.
inline constexpr int kStartCount = 10;
inline constexpr int kMaxStack = 20;

// A folder of its own under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tidepaw-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One definition per slot, so that every slot keeps a stack of its own and the saved list names
// kStacks items.
class Catalogue {
 public:
  Catalogue() {
    for (int i = 0; i < kStacks; ++i) {
      game::ItemData& item = items_.emplace_back();
      item.Name = "Item " + std::to_string(i);
      item.id = item.Name;
      item.maxStack = kMaxStack;
    }
  }
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const game::ItemData& At(int index) const { return items_[static_cast<std::size_t>(index)]; }
  std::vector<const game::ItemData*> All() const {
    std::vector<const game::ItemData*> all;
    for (const game::ItemData& item : items_) all.push_back(&item);
    return all;
  }

 private:
  // A deque, because definitions are shared by address and must not move as it grows.
  std::deque<game::ItemData> items_;
};

// A container whose scene-data fields are set in code.
class SavedChest : public game::ItemContainer {
 public:
  SavedChest(int slotCount, std::string key) {
    slots = slotCount;
    pref = std::move(key);
  }
};

// A scene holding the save system and one saved chest of kStacks slots, every slot a part stack,
// on the given store. The chest has had its first frame and the store already holds its list, so
// each change from here on is exactly one write that replaces an existing row.
class ChestWorld {
 public:
  explicit ChestWorld(engine::PrefsStore& store) : scene_(store) {
    saves_ = &scene_.CreateObject("SaveSystem").Add<game::SaveSystem>();
    saves_->allItems = catalogue_.All();
    chest_ = &scene_.CreateObject("Chest").Add<SavedChest>(kStacks, "chest");
    scene_.Tick(kFrame);
    for (int i = 0; i < kStacks; ++i)
      chest_->items[static_cast<std::size_t>(i)] =
          std::make_shared<game::InventoryItem>(&catalogue_.At(i), kStartCount);
    saves_->SaveInventoryItems(chest_->items, chest_->Pref());
  }
  ChestWorld(const ChestWorld&) = delete;
  ChestWorld& operator=(const ChestWorld&) = delete;

  game::SaveSystem& Saves() { return *saves_; }
  game::ItemContainer& Chest() { return *chest_; }

 private:
  // Declared before the scene: the scene's stacks point at these definitions.
  Catalogue catalogue_;
  tidepaw_test::HeadlessScene scene_;
  game::SaveSystem* saves_ = nullptr;
  SavedChest* chest_ = nullptr;
};

}  // namespace tidepaw_bench
