#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "bench/ChestWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SaveDocument.h"
#include "engine/prefs/SqlitePrefsStore.h"

// What --import-save does with a file of many keys: read and check the document, keep the
// current save aside, replace every key in one change. The file store works in a fresh folder,
// and the folder kept aside is removed outside the timing.
namespace tidepaw_bench {
namespace {

namespace save_document = engine::save_document;

// A save of `count` keys, half of them ints and half item lists, as --export-save writes it.
std::string ExportedSave(int count) {
  engine::MemoryPrefsStore store;
  for (int i = 0; i < count; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (i % 2 == 0) {
      store.SetInt(key, i);
    } else {
      store.SetText(key, "12,3,Wood,Stone");
    }
  }
  return save_document::Write(store);
}

void ImportSave(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TempDir dir;
  const std::filesystem::path file = dir.Path() / "save.json";
  std::ofstream(file, std::ios::binary) << ExportedSave(count);
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir.Path() / "data");
  if (store == nullptr) {
    state.SkipWithError("the file store did not open");
    return;
  }
  for (auto _ : state) {
    const save_document::Reading reading = save_document::ReadFile(file);
    if (!reading.keys) {
      state.SkipWithError(reading.problem.c_str());
      return;
    }
    const std::optional<std::filesystem::path> aside = store->KeepCopyAside("before-import");
    if (!aside || !store->ReplaceAll(*reading.keys)) {
      state.SkipWithError("the import did not save");
      return;
    }
    state.PauseTiming();
    std::filesystem::remove_all(*aside);
    state.ResumeTiming();
  }
}
BENCHMARK(ImportSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tidepaw_bench
