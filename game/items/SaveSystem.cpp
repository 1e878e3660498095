#include "game/items/SaveSystem.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/QuotedText.h"
#include "game/StoreKeys.h"
#include "game/items/Counts.h"

namespace game {
namespace {

// Empty parts are kept, so an empty text gives one empty part. The views point into the caller's
// text, which has to outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // For the last part comma is npos, which makes the length far too large; substr cuts it at the
    // end of the text.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// The whole text has to be one int: "12x", " 5", "+5", an empty text and a number too large for
// int all give nothing. "-3" parses and is left for StackCount to drop.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

engine::PrefsStore& SaveSystem::Store() { return GetScene().Prefs(); }
StoredValues SaveSystem::Stored() { return StoredValues(Store()); }

engine::PrefsStore::Batch SaveSystem::BeginBatch() { return Store().BeginBatch(); }

// Slots holding 3 A, nothing and 2 B are written as "3,2,A,B". The gap is not recorded, so slot
// positions close up on loading.
void SaveSystem::SaveInventoryItems(const std::vector<Stack>& items, const std::string& key) {
  std::string counts;
  std::string names;
  for (const Stack& stack : items) {
    if (!stack) continue;
    counts += std::to_string(stack->Count) + ",";
    names += (names.empty() ? "" : ",") + stack->ItemData->Name;
  }
  // An empty text would split into one part on loading and be reported as an odd list; an absent
  // key loads quietly as no stacks.
  if (names.empty()) {
    Store().DeleteKey(key);
    return;
  }
  Store().SetText(key, counts + names);
}

std::vector<InventoryItem> SaveSystem::LoadItems(const std::string& key) {
  std::vector<InventoryItem> stacks;
  const std::optional<std::string> text = Stored().Text(key);
  if (!text) return stacks;
  const std::vector<std::string_view> parts = SplitAtCommas(*text);
  const std::size_t half = parts.size() / 2;
  std::string faults;
  const auto note = [&faults](const std::string& fault) { faults += (faults.empty() ? "" : "; ") + fault; };
  if (parts.size() % 2 != 0) note("an odd number of parts");
  for (std::size_t i = 0; i < half; ++i) {
    const std::optional<int> count = ParseCount(parts[i]);
    if (!count) {
      note("count " + engine::QuotedText(parts[i]) + " is not a number");
      continue;
    }
    const std::string_view name = parts[half + i];
    const auto known = std::find_if(allItems.begin(), allItems.end(), [name](const ItemData* item) {
      return item != nullptr && item->Name == name;
    });
    if (known == allItems.end()) {
      note(engine::QuotedText(name) + " is no known item and its stack of " + std::to_string(*count) +
           " was dropped");
      continue;
    }
    std::string fault;
    if (const std::optional<int> bounded = StoredValues::StackCount(**known, *count, fault))
      stacks.emplace_back(*known, *bounded);
    if (!fault.empty()) note(fault);
  }
  if (!faults.empty())
    engine::Log::Error("saved item list under key \"" + key + "\" is damaged (" + faults +
                       "); the well-formed stacks were loaded");
  return stacks;
}

int SaveSystem::GetSlots(const std::string& key, int authored, int most) {
  return Stored().SlotCount(store_keys::ContainerSlots(key), authored, most);
}
void SaveSystem::SetSlots(const std::string& key, int count) {
  Store().SetInt(store_keys::ContainerSlots(key), count);
}
int SaveSystem::GetSlotsLevel(const std::string& key, int levels) {
  return Stored().Level(store_keys::ContainerSlotsLevel(key), levels);
}
void SaveSystem::SetSlotsLevel(const std::string& key, int level) {
  Store().SetInt(store_keys::ContainerSlotsLevel(key), level);
}
int SaveSystem::LoadIndex(const std::string& key, int count) { return Stored().Index(key, count); }
int SaveSystem::LoadCyclicIndex(const std::string& key, int count) {
  return Stored().CyclicIndex(key, count);
}
// A negative stored value reads as closed here, while for skins and guests it reads as set.
bool SaveSystem::IsIslandOpened(int index) {
  return Stored().Flag(store_keys::Island(index), FlagRule::AboveZero);
}
void SaveSystem::OpenIsland(int index) { Store().SetInt(store_keys::Island(index), 1); }
void SaveSystem::Save(const std::string& key, int count) { Store().SetInt(key, count); }
// An absent key and a stored 0 look the same here; HasKey tells them apart.
int SaveSystem::Load(const std::string& key) { return Stored().Int(key).value_or(0); }
bool SaveSystem::HasKey(const std::string& key) { return Store().HasKey(key); }
bool SaveSystem::IsSkinBuyed(int index) { return Stored().Flag(store_keys::Skin(index), FlagRule::NotZero); }
void SaveSystem::SkinBuy(int index) { Store().SetInt(store_keys::Skin(index), 1); }
int SaveSystem::HouseLevel(int levels) { return Stored().Level(store_keys::kHouseLevel, levels); }
void SaveSystem::SetHouseLevel(int level) { Store().SetInt(store_keys::kHouseLevel, level); }
bool SaveSystem::IsGuestExpired(const std::string& guestName) {
  return Stored().Flag(store_keys::GuestAccepted(guestName), FlagRule::NotZero);
}
void SaveSystem::GuestExpire(const std::string& guestName) {
  Store().SetInt(store_keys::GuestAccepted(guestName), 1);
}

bool SaveSystem::IsTaskRewardPending() {
  return Stored().Flag(store_keys::kTaskRewardPending, FlagRule::ExactlyOne);
}
void SaveSystem::SetTaskRewardPending(bool pending) {
  Store().SetInt(store_keys::kTaskRewardPending, pending ? 1 : 0);
}

bool SaveSystem::IsTuttorialStepPassed(int index) {
  return Stored().Flag(store_keys::TutorialStep(index), FlagRule::AboveZero);
}

void SaveSystem::TuttorialStepPass(int index) {
  engine::Log::Debug("Passed" + std::to_string(index));
  Store().SetInt(store_keys::TutorialStep(index), 1);
}

void SaveSystem::Describe(engine::TypeBuilder<SaveSystem>& type) {
  type.Field("allItems", &SaveSystem::allItems)
      .Operation("OpenIsland", &SaveSystem::OpenIsland)
      .Operation("SkinBuy", &SaveSystem::SkinBuy)
      .Operation("TuttorialStepPass", &SaveSystem::TuttorialStepPass);
}

}  // namespace game
