#pragma once

#include "engine/prefs/DocumentPrefsStore.h"

namespace engine {

// The page's persistent storage (the browser's localStorage of the page's origin): each save is
// one item, replaced whole in one step. Browser build only.
class BrowserStorage final : public DocumentSlots {
 public:
  std::optional<std::string> Load(std::string_view name) override;
  bool Save(std::string_view name, std::string_view text, std::string& problem) override;
};

}  // namespace engine
