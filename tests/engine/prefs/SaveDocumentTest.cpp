/*
 * Checks that a store's keys survive being written as a JSON save document and read back, and that
 * a file-backed store can swap its whole content for a new set of keys. The document tests fill an
 * in-memory store and pass it through Write, two of them also through Read. Contents turns a store
 * into the same map type that Read yields, so both sides compare with a plain equality.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SaveDocument.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::TempDir;

save_document::Keys Contents(const PrefsStore& store) {
  save_document::Keys keys;
  store.ForEach([&](std::string_view key, const PrefsValue& value) { keys.emplace(key, value); });
  return keys;
}

TEST(SaveDocument, ReadingWhatWasWrittenGivesEveryKeyWithItsType) {
  MemoryPrefsStore store;
  store.SetInt("energy", 40);
  store.SetInt("max", INT_MAX);
  store.SetInt("min", INT_MIN);
  store.SetText("number_as_text", "40");
  store.SetText("empty", "");
  store.SetText("bag", "wood:3;rope:1");
  store.SetText("quotes and lines", "\"a\"\n\tb\\c");
  store.SetText("name", "Мочи 🐾");
  // The length is given because a string built from the literal alone would stop at the zero byte
  // and hold just "a".
  store.SetText("zero byte", std::string("a\0b", 3));

  const save_document::Reading reading = save_document::Read(save_document::Write(store));
  ASSERT_TRUE(reading.keys.has_value()) << reading.problem;
  EXPECT_EQ(*reading.keys, Contents(store));
}

TEST(SaveDocument, TheDocumentReadsAsDescribed) {
  MemoryPrefsStore store;
  store.SetInt("energy", 40);
  store.SetText("bag", "wood:3");
  // The keys come out in alphabetical order, "bag" before "energy", although energy was set first,
  // so equal stores give equal text.
  EXPECT_EQ(save_document::Write(store),
            "{\n  \"format\": \"tidepaw-save\",\n  \"keys\": {\n    \"bag\": {\n      \"text\": \"wood:3\"\n "
            "   },\n"
            "    \"energy\": {\n      \"int\": 40\n    }\n  },\n  \"version\": 1\n}\n");
}

TEST(SaveDocument, AKeyThatCannotBeWrittenAsJsonIsLeftOutAndNamed) {
  MemoryPrefsStore store;
  // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, so this text has no JSON form. The int
  // beside it must still come through.
  store.SetText("bag", "\xff\xfe");
  store.SetInt("energy", 3);
  Log::Capture log;
  const save_document::Reading reading = save_document::Read(save_document::Write(store));
  ASSERT_TRUE(reading.keys.has_value()) << reading.problem;
  EXPECT_EQ(*reading.keys, (save_document::Keys{{"energy", PrefsValue(3)}}));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors().front().find("\"bag\""), std::string::npos) << log.Errors().front();
}

// The file store's own half: the copy kept aside opens as a store of its own, and a replacement
// leaves exactly the new keys.
TEST(SaveDocument, AFileStoreKeepsACopyAsideAndTakesTheNewKeysWhole) {
  TempDir dir;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(store, nullptr);
  store->SetInt("energy", 5);
  store->SetText("old_only", "x");
  const save_document::Keys before = Contents(*store);

  const std::optional<std::filesystem::path> aside = store->KeepCopyAside("before-import");
  ASSERT_TRUE(aside.has_value());
  EXPECT_EQ(aside->parent_path(), dir.Path());
  // There is no "old_only" here, so a ReplaceAll that merged instead of replacing would fail the
  // comparison below.
  const save_document::Keys imported = {{"energy", PrefsValue(40)},
                                        {"bag", PrefsValue(std::string("rope:2"))}};
  EXPECT_TRUE(store->ReplaceAll(imported));
  EXPECT_EQ(Contents(*store), imported);
  // Closing the store first makes the next check read what reached the disk, not what this object
  // still held.
  store.reset();

  store = SqlitePrefsStore::Open(dir.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Contents(*store), imported);
  std::unique_ptr<SqlitePrefsStore> kept = SqlitePrefsStore::Open(*aside);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(Contents(*kept), before);
}

}  // namespace
}  // namespace engine
