/*
 * Serves preferences out of an ordered in-memory map: the typed getters share one lookup that
 * turns a missing key, or a value of the other type, into that type's default, and a write
 * replaces whatever the key held.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

template <typename T>
T MemoryPrefsStore::Read(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return T();
  // get_if answers null for the other type where std::get would throw: with "bag" holding a text,
  // GetInt("bag") gives 0.
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : T();
}

int MemoryPrefsStore::GetInt(std::string_view key) const { return Read<int>(key); }
std::string MemoryPrefsStore::GetText(std::string_view key) const { return Read<std::string>(key); }

void MemoryPrefsStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefsStore::SetText(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

void MemoryPrefsStore::ForEach(
    const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const {
  for (const auto& [key, value] : values_) visit(key, value);
}

}  // namespace engine
