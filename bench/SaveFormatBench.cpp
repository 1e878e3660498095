#include <benchmark/benchmark.h>

#include <string>

#include "bench/ChestWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"

// On the memory store, so that what shows is the cost of writing and parsing the list text.
namespace tidepaw_bench {
namespace {

void SaveInventoryItems(benchmark::State& state) {
  engine::MemoryPrefsStore store;
  ChestWorld world(store);
  const game::ItemContainer& chest = world.Chest();
  for (auto _ : state) world.Saves().SaveInventoryItems(chest.items, chest.Pref());
}
BENCHMARK(SaveInventoryItems)->Unit(benchmark::kMicrosecond);

void LoadItems(benchmark::State& state) {
  engine::MemoryPrefsStore store;
  ChestWorld world(store);
  const std::string& key = world.Chest().Pref();
  for (auto _ : state) {
    auto stacks = world.Saves().LoadItems(key);
    benchmark::DoNotOptimize(stacks.data());
  }
}
BENCHMARK(LoadItems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
