#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/Frame.h"
#include "engine/core/Scene.h"
#include "engine/data/Content.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/GameTypes.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"

namespace tidepaw_bench {
namespace {

// The bag grown far past its authored size, so that a change rebuilds this many slot views.
constexpr int kBagSlots = 40;

std::string Describe(const engine::LoadErrors& errors) {
  std::string text = "the content did not load:";
  for (const engine::LoadError& error : errors) text += " " + error.ToString() + ";";
  return text;
}

// One unit into the real bag, on the memory store so that what shows is the rebuild of the views.
void InventoryItemAdd(benchmark::State& state) {
  engine::TypeRegistry registry;
  game::RegisterTypes(registry);
  engine::LoadErrors errors;
  const std::unique_ptr<engine::Content> content = engine::Content::Load(TIDEPAW_SOURCE_CONTENT, registry, errors);
  engine::MemoryPrefsStore store;
  engine::Scene scene;
  scene.SetPrefs(store);
  // A stored slot count replaces the authored one when the bag first activates.
  store.SetInt("bagslots", kBagSlots);
  if (!errors.empty() || !content->BuildScene(scene, errors) || game::Inventory::Instance == nullptr) {
    state.SkipWithError(Describe(errors).c_str());
    return;
  }
  game::Inventory& bag = *game::Inventory::Instance;

  // Every slot holds a stack, cycling through the content's items, so every view shows one.
  const std::vector<const game::ItemData*> items = content->AssetsOf<game::ItemData>();
  for (std::size_t i = 0; i < bag.items.size(); ++i)
    bag.items[i] = std::make_shared<game::InventoryItem>(items[i % items.size()], 1);
  game::InventoryItem& stack = *bag.items.front();

  for (auto _ : state) {
    // Set back in place, unsaved: the add below saves and shows the whole list anyway.
    if (stack.Count == stack.ItemData->maxStack) stack.Count = 1;
    bag.ItemAdd(stack.ItemData, 1);
    state.PauseTiming();
    // The frame frees the views the change replaced; without it they would pile up.
    scene.Tick(kFrame);
    state.ResumeTiming();
  }
  state.counters["views"] = static_cast<double>(bag.GetUIItems().size());
}
BENCHMARK(InventoryItemAdd)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
