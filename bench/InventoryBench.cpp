#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BagWorld.h"
#include "bench/ChestWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace tidepaw_bench {
namespace {

enum class StoreKind { File, Memory };

// One unit into the real bag with its 40 views: the list saved, the views brought up to date.
void InventoryItemAdd(benchmark::State& state, StoreKind kind) {
  TempDir dir;
  std::unique_ptr<engine::PrefsStore> store;
  if (kind == StoreKind::File)
    store = engine::SqlitePrefsStore::Open(dir.Path());
  else
    store = std::make_unique<engine::MemoryPrefsStore>();
  if (store == nullptr) {
    state.SkipWithError("the file store did not open");
    return;
  }
  BagWorld world(*store);
  if (!world.Fault().empty()) {
    state.SkipWithError(world.Fault().c_str());
    return;
  }
  for (auto _ : state) {
    world.AddOne();
    state.PauseTiming();
    // The frame frees whatever the change replaced; without it that would pile up.
    world.Scene().Tick(kFrame);
    state.ResumeTiming();
  }
  state.counters["views"] = static_cast<double>(world.Bag().GetUIItems().size());
}
BENCHMARK_CAPTURE(InventoryItemAdd, file, StoreKind::File)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InventoryItemAdd, memory, StoreKind::Memory)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
