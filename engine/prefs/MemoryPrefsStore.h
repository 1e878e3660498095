#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Keeps preferences for the life of the process only: for tests, and for runs that have no data
// directory to save into. Nothing can be lost half-way here, so batches have nothing to do.
class MemoryPrefsStore final : public PrefsStore {
 public:
  int GetInt(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetText(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void ForEach(
      const std::function<void(std::string_view key, const PrefsValue& value)>& visit) const override;

 protected:
  void BeginGroup() override {}
  void EndGroup() override {}

 private:
  template <typename T>
  T Read(std::string_view key) const;

  std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace engine
