/*
 * Runs one set of behaviour tests against both the in-memory and the SQLite store, then checks
 * batch guards and what the SQLite store leaves on disk. The typed fixture opens a fresh store
 * through its backend for each test, and a captured error line fails the test at TearDown. The
 * guard tests use a store that keeps no values and only counts how often a group begins and ends.
 * The SQLite tests keep one folder for the length of a test, so a store can be closed and
 * reopened, or its file read through a second connection.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::ReadDirectly;
using prefs_test::TempDir;

struct MemoryBackend {
  std::unique_ptr<PrefsStore> Open() { return std::make_unique<MemoryPrefsStore>(); }
};

// Owns the folder as well as opening the store, so each fixture instance starts from an empty one.
struct SqliteBackend {
  TempDir dir;
  std::unique_ptr<PrefsStore> Open() { return SqlitePrefsStore::Open(dir.Path()); }
};

// Every store must honour the same contract; an error line during any of it is a fault too.
template <typename Backend>
class PrefsStoreContract : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, which is why the tests
  // dereference store_ without checking it.
  void SetUp() override { ASSERT_NE(store_, nullptr); }
  void TearDown() override { EXPECT_EQ(log_.Errors(), std::vector<std::string>{}); }

  // The order of these members matters. The capture starts before the store opens, backend_ exists
  // when store_'s initialiser calls it, and destruction in reverse closes the store before its
  // folder is removed.
  Log::Capture log_;
  Backend backend_;
  std::unique_ptr<PrefsStore> store_ = backend_.Open();
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsStoreContract, Backends);

TYPED_TEST(PrefsStoreContract, AbsentKeyReadsAsDefaults) {
  // The fixture is a template-dependent base, so its members are reached through this->.
  PrefsStore& store = *this->store_;
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetText("coins"), "");
  EXPECT_FALSE(store.HasKey("coins"));
  // Deleting an absent key does nothing and must not log an error either, since TearDown would
  // report it.
  store.DeleteKey("coins");
  EXPECT_FALSE(store.HasKey("coins"));
}

TYPED_TEST(PrefsStoreContract, IntsRoundTripAcrossTheirWholeRange) {
  PrefsStore& store = *this->store_;
  const std::pair<const char*, int> cases[] = {
      {"zero", 0}, {"one", 1}, {"minus_one", -1}, {"max", INT_MAX}, {"min", INT_MIN},
  };
  // All values are written before any is read, so a write that disturbed another key would show.
  // HasKey is what tells the stored 0 from an absent key.
  for (const auto& [key, value] : cases) store.SetInt(key, value);
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key), value) << key;
  }
}

TYPED_TEST(PrefsStoreContract, TextsRoundTripByteForByte) {
  PrefsStore& store = *this->store_;
  // The text with a NUL is built with an explicit length of 3; from the bare literal it would stop
  // at the NUL and hold just "a".
  const std::pair<std::string, std::string> cases[] = {
      {"empty", ""},
      {"plain", "Tidepaw"},
      {"utf8", "\xc3\xa9t\xc3\xa9 \xf0\x9f\x90\xbe"},
      {"embedded_nul", std::string("a\0b", 3)},
      {"large", std::string(200000, 'x')},
      {"", "an empty key is still a key"},
  };
  for (const auto& [key, value] : cases) store.SetText(key, value);
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetText(key), value) << key;
  }
}

TYPED_TEST(PrefsStoreContract, AnEmptyViewStoresAnEmptyText) {
  PrefsStore& store = *this->store_;
  // A default string_view has a null data pointer, unlike "". It must still leave a present key
  // with an empty text, not a missing value.
  store.SetText("name", std::string_view());
  EXPECT_TRUE(store.HasKey("name"));
  EXPECT_EQ(store.GetText("name"), "");
}

TYPED_TEST(PrefsStoreContract, AKeyHoldsOneValueOfOneType) {
  PrefsStore& store = *this->store_;
  store.SetInt("slot", 7);
  store.SetText("slot", "seven");
  EXPECT_EQ(store.GetText("slot"), "seven");
  // Reading a key as the other type gives that type's default. Nothing is converted, and the
  // earlier 7 must not show through.
  EXPECT_EQ(store.GetInt("slot"), 0);

  store.SetInt("slot", 8);
  EXPECT_EQ(store.GetInt("slot"), 8);
  EXPECT_EQ(store.GetText("slot"), "");

  store.SetInt("slot", 9);
  EXPECT_EQ(store.GetInt("slot"), 9);
}

TYPED_TEST(PrefsStoreContract, KeysAreCaseSensitive) {
  PrefsStore& store = *this->store_;
  store.SetInt("Coins", 1);
  store.SetInt("coins", 2);
  // If case were folded, the second write would replace the first and this would read 2.
  EXPECT_EQ(store.GetInt("Coins"), 1);
  EXPECT_EQ(store.GetInt("coins"), 2);
}

TYPED_TEST(PrefsStoreContract, DeleteKeyRemovesOnlyThatKey) {
  PrefsStore& store = *this->store_;
  store.SetInt("coins", 5);
  store.SetText("name", "Mochi");
  store.DeleteKey("coins");
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetText("name"), "Mochi");

  // A deleted key can be written again, so deletion leaves nothing behind that blocks it.
  store.SetInt("coins", 6);
  EXPECT_EQ(store.GetInt("coins"), 6);
}

TYPED_TEST(PrefsStoreContract, DeleteAllEmptiesTheStoreAndLeavesItUsable) {
  PrefsStore& store = *this->store_;
  store.SetInt("coins", 5);
  store.SetText("name", "Mochi");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_FALSE(store.HasKey("name"));

  store.SetText("name", "Tofu");
  EXPECT_EQ(store.GetText("name"), "Tofu");
}

TYPED_TEST(PrefsStoreContract, ForEachVisitsEveryKeyOnceInKeyOrderWithItsType) {
  PrefsStore& store = *this->store_;
  store.SetInt("wood", 3);
  store.SetText("bag", "rope:2");
  store.SetText("Wood", "");
  store.SetInt("gone", 1);
  store.DeleteKey("gone");
  store.SetText("retyped", "was text");
  store.SetInt("retyped", -4);

  std::vector<std::pair<std::string, PrefsValue>> seen;
  // The key arrives as a view, and emplace_back copies it into a string that stays valid after the
  // visit.
  store.ForEach([&](std::string_view key, const PrefsValue& value) { seen.emplace_back(key, value); });
  // Keys sort by byte value, so "Wood" comes before "bag" because 'W' is 0x57 and 'b' is 0x62.
  // Comparing PrefsValue objects checks the type too: "retyped" must appear once, as the int -4,
  // and "gone" not at all.
  const std::vector<std::pair<std::string, PrefsValue>> expected = {
      {"Wood", PrefsValue(std::string())},
      {"bag", PrefsValue(std::string("rope:2"))},
      {"retyped", PrefsValue(-4)},
      {"wood", PrefsValue(3)},
  };
  EXPECT_EQ(seen, expected);

  store.DeleteAll();
  int visits = 0;
  store.ForEach([&](std::string_view, const PrefsValue&) { ++visits; });
  EXPECT_EQ(visits, 0);
}

TYPED_TEST(PrefsStoreContract, NestedBatchesApplyEveryWrite) {
  PrefsStore& store = *this->store_;
  store.SetInt("wood", 3);
  {
    PrefsStore::Batch outer = store.BeginBatch();
    store.SetInt("wood", 1);
    {
      PrefsStore::Batch inner = store.BeginBatch();
      store.SetText("raft", "built");
      store.DeleteKey("rope");
    }
    // Reads inside an open batch see its pending writes, here after the inner guard has gone but
    // before the outer one ends.
    EXPECT_EQ(store.GetText("raft"), "built");
    store.SetInt("rope", 0);
  }
  EXPECT_EQ(store.GetInt("wood"), 1);
  EXPECT_EQ(store.GetText("raft"), "built");
  // The inner batch deletes "rope" and the outer one then sets it to 0, so the key exists only if
  // the writes keep their order.
  EXPECT_TRUE(store.HasKey("rope"));

  PrefsStore::Batch later = store.BeginBatch();
  store.SetInt("wood", 2);
  EXPECT_EQ(store.GetInt("wood"), 2);
}

// Counts the hooks to show what the batch guards ask of a store.
class HookCountingStore final : public PrefsStore {
 public:
  // The value methods store nothing and answer defaults, which leaves the two counters as the only
  // state the guard tests can observe.
  int GetInt(std::string_view) const override { return 0; }
  std::string GetText(std::string_view) const override { return {}; }
  void SetInt(std::string_view, int) override {}
  void SetText(std::string_view, std::string_view) override {}
  bool HasKey(std::string_view) const override { return false; }
  void DeleteKey(std::string_view) override {}
  void DeleteAll() override {}
  void ForEach(const std::function<void(std::string_view, const PrefsValue&)>&) const override {}

  int begun = 0;
  int ended = 0;

 protected:
  void BeginGroup() override { ++begun; }
  void EndGroup() override { ++ended; }
};

TEST(PrefsBatch, OnlyTheOutermostGuardReachesTheStore) {
  HookCountingStore store;
  {
    PrefsStore::Batch outer = store.BeginBatch();
    {
      PrefsStore::Batch inner = store.BeginBatch();
      PrefsStore::Batch innermost = store.BeginBatch();
    }
    // Three guards have been made and two are gone, yet the store has seen one begin and no end.
    EXPECT_EQ(store.begun, 1);
    EXPECT_EQ(store.ended, 0);
  }
  EXPECT_EQ(store.ended, 1);

  { PrefsStore::Batch again = store.BeginBatch(); }
  // A count of 2 shows the first group was fully closed. Were the store still counted as inside
  // it, the new guard would pass as nested and this would stay 1.
  EXPECT_EQ(store.begun, 2);
  EXPECT_EQ(store.ended, 2);
}

TEST(PrefsBatch, AMovedGuardEndsTheGroupOnce) {
  HookCountingStore store;
  std::vector<PrefsStore::Batch> held;
  {
    PrefsStore::Batch batch = store.BeginBatch();
    held.push_back(std::move(batch));
  }
  // The guard that was moved from has been destroyed by now and must not end the group, which
  // belongs to the one in the vector.
  EXPECT_EQ(store.ended, 0);
  held.clear();
  EXPECT_EQ(store.begun, 1);
  EXPECT_EQ(store.ended, 1);
}

TEST(PrefsBatch, MoveAssignmentEndsTheGroupItReplaces) {
  HookCountingStore first;
  HookCountingStore second;
  PrefsStore::Batch batch = first.BeginBatch();
  // The right-hand side opens a group on the second store, then the assignment ends the first
  // store's group. The emptied temporary must leave the second group open.
  batch = second.BeginBatch();
  EXPECT_EQ(first.ended, 1);
  EXPECT_EQ(second.ended, 0);

  PrefsStore::Batch& self = batch;
  // This moves the guard onto itself through another name. It must keep its group, so the count
  // stays at 0.
  batch = std::move(self);
  EXPECT_EQ(second.ended, 0);
}

class SqlitePrefsStoreTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log_.Errors(), std::vector<std::string>{}); }

  // Fatal assertions work only in functions that return void, so this records a plain failure and
  // callers assert on the pointer themselves.
  std::unique_ptr<SqlitePrefsStore> Open() {
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir_.Path());
    EXPECT_NE(store, nullptr);
    return store;
  }

  Log::Capture log_;
  TempDir dir_;
};

TEST_F(SqlitePrefsStoreTest, CreatesItsDirectoryAndFile) {
  // Neither of the two levels exists yet, and one name holds a space.
  const std::filesystem::path nested = dir_.Path() / "saves" / "player one";
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(nested);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->File(), nested / "prefs.sqlite");
  EXPECT_TRUE(std::filesystem::is_regular_file(store->File()));
}

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopening) {
  {
    std::unique_ptr<SqlitePrefsStore> store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 120);
    store->SetText("name", "Mochi");
    store->SetInt("was_text", 4);
    store->SetText("was_int", "now text");
    store->SetText("was_text", "old");
    store->SetInt("was_text", 5);
    store->SetInt("was_int", 1);
    store->SetText("was_int", "text at last");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    // Declared after the store and so destroyed before it, which commits -7 while the store is
    // still open.
    PrefsStore::Batch batch = store->BeginBatch();
    store->SetInt("batched", -7);
  }
  std::unique_ptr<SqlitePrefsStore> store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("coins"), 120);
  EXPECT_EQ(store->GetText("name"), "Mochi");
  EXPECT_EQ(store->GetInt("was_text"), 5);
  // "was_text" went from int to text to int, so its old text must not come back from disk.
  // "was_int" checks the opposite direction.
  EXPECT_EQ(store->GetText("was_text"), "");
  EXPECT_EQ(store->GetText("was_int"), "text at last");
  EXPECT_EQ(store->GetInt("was_int"), 0);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("batched"), -7);

  store->DeleteAll();
  // The reset has to come first. In a bare assignment Open would run while the old store still
  // held the folder, and would be refused.
  store.reset();
  store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("coins"));
}

// A second connection sees only what is committed, which is exactly what a killed process keeps.
// It is a plain one: the store holds its folder alone, so a second store cannot open beside it.
TEST_F(SqlitePrefsStoreTest, OtherConnectionsSeeWritesOnlyOnceCommitted) {
  std::unique_ptr<SqlitePrefsStore> writer = Open();
  ASSERT_NE(writer, nullptr);
  const std::filesystem::path file = writer->File();

  writer->SetInt("coins", 1);
  EXPECT_EQ(ReadDirectly(file, "coins"), "1");
  {
    PrefsStore::Batch outer = writer->BeginBatch();
    writer->SetInt("coins", 2);
    {
      PrefsStore::Batch inner = writer->BeginBatch();
      writer->SetText("raft", "built");
    }
    // The inner guard has ended but the outer has not, so the other connection still reads the old
    // "1" and finds no "raft". Both writes appear together once the outer guard goes.
    EXPECT_EQ(ReadDirectly(file, "coins"), "1");
    EXPECT_EQ(ReadDirectly(file, "raft"), std::nullopt);
  }
  EXPECT_EQ(ReadDirectly(file, "coins"), "2");
  EXPECT_EQ(ReadDirectly(file, "raft"), "built");
}

}  // namespace
}  // namespace engine
