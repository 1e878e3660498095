#include "engine/prefs/DocumentPrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/SaveDocument.h"

namespace engine {

std::unique_ptr<DocumentPrefsStore> DocumentPrefsStore::Open(DocumentSlots& slots, std::string name,
                                                             std::string_view stamp) {
  std::unique_ptr<DocumentPrefsStore> store(new DocumentPrefsStore(slots, std::move(name)));
  const std::optional<std::string> text = slots.Load(store->name_);
  if (!text) return store;
  save_document::Reading reading = save_document::Read(*text);
  if (!reading.keys) {
    const std::string aside = store->name_ + ".damaged-" + std::string(stamp);
    std::string problem;
    const bool kept = slots.Save(aside, *text, problem);
    Log::Error("the save " + store->name_ + " cannot be read (" + reading.problem + "); " +
               (kept ? "it is kept as " + aside : "it could not be kept aside (" + problem + ")") +
               " and a new save begins");
    return store;
  }
  for (const auto& [key, value] : *reading.keys) {
    if (const int* number = std::get_if<int>(&value))
      store->memory_.SetInt(key, *number);
    else
      store->memory_.SetText(key, std::get<std::string>(value));
  }
  return store;
}

void DocumentPrefsStore::SetInt(std::string_view key, int value) {
  memory_.SetInt(key, value);
  Changed();
}

void DocumentPrefsStore::SetText(std::string_view key, std::string_view value) {
  memory_.SetText(key, value);
  Changed();
}

void DocumentPrefsStore::DeleteKey(std::string_view key) {
  memory_.DeleteKey(key);
  Changed();
}

void DocumentPrefsStore::DeleteAll() {
  memory_.DeleteAll();
  Changed();
}

void DocumentPrefsStore::EndGroup() {
  inBatch_ = false;
  Save();
}

void DocumentPrefsStore::Changed() {
  if (!inBatch_) Save();
}

void DocumentPrefsStore::Save() {
  std::string problem;
  const bool saved = slots_.Save(name_, save_document::Write(memory_), problem);
  // One line when saving starts failing, not one per write; the game plays on.
  if (!saved && lastSaveOk_) Log::Error("saving failed: " + problem + "; what was saved before stays");
  if (saved && !lastSaveOk_) Log::Info("saving works again");
  lastSaveOk_ = saved;
}

}  // namespace engine
