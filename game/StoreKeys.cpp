#include "game/StoreKeys.h"

#include <algorithm>
#include <cctype>

namespace game::store_keys {
namespace {

// The index is written in plain decimal without padding: prefix "skin" and index 3 give "skin3",
// and index -1 gives "skin-1".
std::string Indexed(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

// Accepts "skin12" and "skin-1", but not "skin" or "skin-", since at least one digit must remain
// after the optional sign.
bool IsIndexedKey(std::string_view key) {
  for (const std::string_view prefix : kIndexedPrefixes) {
    if (!key.starts_with(prefix)) continue;
    std::string_view rest = key.substr(prefix.size());
    if (rest.starts_with('-')) rest.remove_prefix(1);
    // The lambda takes unsigned char because isdigit is undefined for negative char values, which
    // bytes outside ASCII can have.
    if (!rest.empty() &&
        std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
      return true;
  }
  return false;
}

}  // namespace

std::string Island(int index) { return Indexed(kIslandPrefix, index); }
std::string Skin(int index) { return Indexed(kSkinPrefix, index); }
std::string TutorialStep(int index) { return Indexed(kTutorialStepPrefix, index); }
std::string ContainerSlots(std::string_view containerKey) {
  return std::string(containerKey) += kSlotsSuffix;
}
std::string ContainerSlotsLevel(std::string_view containerKey) {
  return std::string(containerKey) += kSlotsLevelSuffix;
}

std::string BenchRecipe(std::string_view inputContainerKey) {
  return std::string(inputContainerKey) += kRecipeSuffix;
}

// Strips repeatedly, so a copy of a copy, "Guest(Clone)(Clone)", still yields "Guest". A name
// without the suffix comes back unchanged.
std::string GuestAccepted(std::string_view guestName) {
  while (guestName.ends_with(kCopySuffix)) guestName.remove_suffix(kCopySuffix.size());
  return std::string(guestName);
}

std::vector<std::string> ContainerKeys(std::string_view containerKey) {
  return {std::string(containerKey), ContainerSlots(containerKey), ContainerSlotsLevel(containerKey),
          BenchRecipe(containerKey)};
}

// The tray key, container keys and guest names are not covered.
bool IsGameKey(std::string_view key) {
  return IsIndexedKey(key) || std::find(std::begin(kFixed), std::end(kFixed), key) != std::end(kFixed);
}

}  // namespace game::store_keys
