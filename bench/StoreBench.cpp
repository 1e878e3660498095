#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ChestWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace tidepaw_bench {
namespace {

enum class StoreKind { File, Memory };

std::unique_ptr<engine::PrefsStore> OpenStore(StoreKind kind, const TempDir& dir) {
  if (kind == StoreKind::Memory) return std::make_unique<engine::MemoryPrefsStore>();
  return engine::SqlitePrefsStore::Open(dir.Path());
}

// Runs `change` once per iteration on a saved chest on the given store, handing it the chest's
// first stack.
template <class Change>
void RunOnChest(benchmark::State& state, StoreKind kind, Change change) {
  TempDir dir;
  std::unique_ptr<engine::PrefsStore> store = OpenStore(kind, dir);
  if (store == nullptr) {
    state.SkipWithError("the file store did not open");
    return;
  }
  ChestWorld world(*store);
  game::InventoryItem& stack = *world.Chest().items.front();
  for (auto _ : state) change(world.Chest(), stack);
}

void ItemAdd(benchmark::State& state, StoreKind kind) {
  RunOnChest(state, kind, [](game::ItemContainer& chest, game::InventoryItem& stack) {
    // Set back in place, unsaved: the add below writes the whole list anyway, and the list keeps
    // the same length from one iteration to the next.
    if (stack.Count == kMaxStack) stack.Count = kStartCount;
    chest.ItemAdd(stack.ItemData, 1);
  });
}
BENCHMARK_CAPTURE(ItemAdd, file, StoreKind::File)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ItemAdd, memory, StoreKind::Memory)->Unit(benchmark::kMicrosecond);

void ItemTake(benchmark::State& state, StoreKind kind) {
  RunOnChest(state, kind, [](game::ItemContainer& chest, game::InventoryItem& stack) {
    // Never lets the stack run out: an emptied slot would shorten the list and change the work.
    if (stack.Count == 1) stack.Count = kStartCount;
    chest.ItemTake(stack.ItemData, 1);
  });
}
BENCHMARK_CAPTURE(ItemTake, file, StoreKind::File)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ItemTake, memory, StoreKind::Memory)->Unit(benchmark::kMicrosecond);

// The chest's saved list before and after one added unit: the same length, one count apart.
std::array<std::string, 2> SavedListTexts() {
  engine::MemoryPrefsStore store;
  ChestWorld world(store);
  game::ItemContainer& chest = world.Chest();
  std::array<std::string, 2> texts;
  texts[0] = store.GetText(chest.Pref());
  chest.ItemAdd(chest.items.front()->ItemData, 1);
  texts[1] = store.GetText(chest.Pref());
  return texts;
}

// What one saved change costs at the least: the row rewritten in the same file, by a statement
// prepared once, with nothing around it. The text alternates because SQLite leaves a page that
// would not change untouched, and a commit with no changed page does not sync at all.
void BareSqliteUpsert(benchmark::State& state) {
  TempDir dir;
  const std::string key = "chest";
  const std::array<std::string, 2> lists = SavedListTexts();
  std::filesystem::path file;
  {
    // Made by the store itself, so the table and the file's journal mode are exactly its own.
    std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dir.Path());
    if (store == nullptr) {
      state.SkipWithError("the file store did not open");
      return;
    }
    store->SetText(key, lists[0]);
    file = store->File();
  }

  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  sqlite3_stmt* upsert = nullptr;
  if (opened != SQLITE_OK ||
      sqlite3_exec(db.get(), "PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db.get(),
                         "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET int_value = NULL, text_value = excluded.text_value",
                         -1, &upsert, nullptr) != SQLITE_OK) {
    state.SkipWithError(sqlite3_errmsg(db.get()));
    return;
  }
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(upsert, &sqlite3_finalize);
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::size_t next = 1;
  for (auto _ : state) {
    const std::string& list = lists[next];
    sqlite3_bind_text(upsert, 2, list.data(), static_cast<int>(list.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert) != SQLITE_DONE) {
      state.SkipWithError(sqlite3_errmsg(db.get()));
      break;
    }
    sqlite3_reset(upsert);
    next = 1 - next;
  }
}
BENCHMARK(BareSqliteUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidepaw_bench
