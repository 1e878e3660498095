#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// Where a DocumentPrefsStore keeps its save: texts under names, each replaced whole in one step
// (the browser's persistent storage; a map in tests).
class DocumentSlots {
 public:
  virtual ~DocumentSlots() = default;
  // The text under `name`, or nothing when there is none.
  virtual std::optional<std::string> Load(std::string_view name) = 0;
  // Replaces the text under `name` in one step. False, with `problem` set, when it could not:
  // then what was there stays.
  virtual bool Save(std::string_view name, std::string_view text, std::string& problem) = 0;
};

// A store kept as one save document (the format of --export-save) under one name, written whole
// after every write outside a batch and at the end of every batch: a page closed at any moment
// keeps every batch that ended, and none half-way. Reads come from memory.
class DocumentPrefsStore final : public PrefsStore {
 public:
  // Reads the save under `name`. One that cannot be read is reported, kept aside under
  // `name` + ".damaged-" + `stamp`, and replaced by an empty one, as the desktop does with its file.
  static std::unique_ptr<DocumentPrefsStore> Open(DocumentSlots& slots, std::string name,
                                                  std::string_view stamp);

  int GetInt(std::string_view key) const override { return memory_.GetInt(key); }
  std::string GetText(std::string_view key) const override { return memory_.GetText(key); }
  void SetInt(std::string_view key, int value) override;
  void SetText(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void ForEach(
      const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const override {
    memory_.ForEach(visit);
  }
  // False once a save failed, until one succeeds again.
  bool LastSaveOk() const { return lastSaveOk_; }

 protected:
  void BeginGroup() override { inBatch_ = true; }
  void EndGroup() override;

 private:
  DocumentPrefsStore(DocumentSlots& slots, std::string name) : slots_(slots), name_(std::move(name)) {}
  void Changed();
  void Save();

  DocumentSlots& slots_;
  std::string name_;
  MemoryPrefsStore memory_;
  bool inBatch_ = false;
  bool lastSaveOk_ = true;
};

}  // namespace engine
