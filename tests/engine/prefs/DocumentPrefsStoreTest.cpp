#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DocumentPrefsStore.h"
#include "engine/prefs/SaveDocument.h"

namespace engine {
namespace {

// Slots in memory that remember every save, and can be told to refuse them (a full storage).
class FakeSlots final : public DocumentSlots {
 public:
  std::optional<std::string> Load(std::string_view name) override {
    const auto it = texts.find(std::string(name));
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  bool Save(std::string_view name, std::string_view text, std::string& problem) override {
    if (full) {
      problem = "the storage is full";
      return false;
    }
    texts[std::string(name)] = std::string(text);
    ++saves;
    return true;
  }

  std::map<std::string, std::string> texts;
  int saves = 0;
  bool full = false;
};

// The keys of the save as stored now, read as an import would.
save_document::Keys Stored(FakeSlots& slots) {
  save_document::Reading reading = save_document::Read(slots.texts.at("save"));
  EXPECT_TRUE(reading.keys) << reading.problem;
  return reading.keys.value_or(save_document::Keys{});
}

TEST(DocumentPrefsStoreTest, EveryWriteOutsideABatchIsStoredAtOnceAndReadsBack) {
  FakeSlots slots;
  {
    auto store = DocumentPrefsStore::Open(slots, "save", "20260101-120000");
    store->SetInt("energy", 40);
    store->SetText("bag", "3,Wood");
    store->SetText("gone", "x");
    store->DeleteKey("gone");
    EXPECT_EQ(slots.saves, 4);
  }
  auto again = DocumentPrefsStore::Open(slots, "save", "20260101-120000");
  EXPECT_EQ(again->GetInt("energy"), 40);
  EXPECT_EQ(again->GetText("bag"), "3,Wood");
  EXPECT_FALSE(again->HasKey("gone"));
  // A key read as the other type is absent, as in every store.
  EXPECT_EQ(again->GetText("energy"), "");
}

TEST(DocumentPrefsStoreTest, ABatchIsStoredOnceWhenTheOutermostEnds) {
  FakeSlots slots;
  auto store = DocumentPrefsStore::Open(slots, "save", "20260101-120000");
  store->SetInt("energy", 100);
  const int before = slots.saves;
  {
    PrefsStore::Batch hit = store->BeginBatch();
    store->SetInt("energy", 97);
    {
      PrefsStore::Batch inner = store->BeginBatch();
      store->SetText("bag", "23,Axe");
    }
    // Half-way, the stored save is still the one before the batch.
    EXPECT_EQ(slots.saves, before);
    EXPECT_EQ(std::get<int>(Stored(slots).at("energy")), 100);
    EXPECT_FALSE(Stored(slots).contains("bag"));
  }
  EXPECT_EQ(slots.saves, before + 1);
  const save_document::Keys keys = Stored(slots);
  EXPECT_EQ(std::get<int>(keys.at("energy")), 97);
  EXPECT_EQ(std::get<std::string>(keys.at("bag")), "23,Axe");
}

TEST(DocumentPrefsStoreTest, AnUnreadableSaveIsKeptAsideReportedAndReplaced) {
  const std::vector<std::string> damaged = {
      "{\"format\": \"tidepaw-save\", \"version\": 1, \"keys\": {\"energy\": {\"int\": 4",
      "{\"format\": \"other\", \"version\": 1, \"keys\": {}}",
      "{\"format\": \"tidepaw-save\", \"version\": 1, \"keys\": {\"energy\": {\"int\": 1, \"text\": \"1\"}}}",
      "",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    FakeSlots slots;
    slots.texts["save"] = text;
    Log::Capture log;
    auto store = DocumentPrefsStore::Open(slots, "save", "20260101-120000");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("kept as save.damaged-20260101-120000"), std::string::npos)
        << log.Errors()[0];
    EXPECT_EQ(slots.texts.at("save.damaged-20260101-120000"), text);
    EXPECT_FALSE(store->HasKey("energy"));
    store->SetInt("energy", 5);
    EXPECT_EQ(std::get<int>(Stored(slots).at("energy")), 5);
  }
}

TEST(DocumentPrefsStoreTest, AFullStorageIsReportedOnceAndKeepsWhatWasSaved) {
  FakeSlots slots;
  auto store = DocumentPrefsStore::Open(slots, "save", "20260101-120000");
  store->SetInt("energy", 50);
  slots.full = true;
  Log::Capture log;
  store->SetInt("energy", 40);
  store->SetInt("energy", 30);
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"saving failed: the storage is full; what was saved before stays"});
  EXPECT_FALSE(store->LastSaveOk());
  // The game plays on with what it has; the storage keeps the last save that fitted.
  EXPECT_EQ(store->GetInt("energy"), 30);
  EXPECT_EQ(std::get<int>(Stored(slots).at("energy")), 50);
  slots.full = false;
  store->SetInt("energy", 20);
  EXPECT_TRUE(store->LastSaveOk());
  EXPECT_EQ(std::get<int>(Stored(slots).at("energy")), 20);
}

}  // namespace
}  // namespace engine
