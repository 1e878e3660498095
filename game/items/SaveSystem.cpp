#include "game/items/SaveSystem.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {
namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void SaveSystem::OnCreated() {
  if (Instance != nullptr && Instance != this) {
    GetScene().Destroy(*this);
    return;
  }
  Instance = this;
}

void SaveSystem::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

engine::PrefsStore& SaveSystem::Store() { return GetScene().Prefs(); }

engine::PrefsStore::Batch SaveSystem::BeginBatch() { return Store().BeginBatch(); }

void SaveSystem::SaveInventoryItems(const std::vector<Stack>& items, const std::string& key) {
  std::string counts;
  std::string names;
  for (const Stack& stack : items) {
    if (!stack) continue;
    counts += std::to_string(stack->Count) + ",";
    names += (names.empty() ? "" : ",") + stack->ItemData->Name;
  }
  if (names.empty()) {
    Store().DeleteKey(key);
    return;
  }
  Store().SetText(key, counts + names);
}

std::vector<InventoryItem> SaveSystem::LoadItems(const std::string& key) {
  std::vector<InventoryItem> stacks;
  if (!Store().HasKey(key)) return stacks;
  const std::string text = Store().GetText(key);
  const std::vector<std::string_view> parts = SplitAtCommas(text);
  const std::size_t half = parts.size() / 2;
  std::string faults;
  if (parts.size() % 2 != 0) faults = "an odd number of parts";
  for (std::size_t i = 0; i < half; ++i) {
    const std::optional<int> count = ParseCount(parts[i]);
    if (!count) {
      faults += (faults.empty() ? "" : "; ") + std::string("count \"") + std::string(parts[i]) +
                "\" is not a number";
      continue;
    }
    const std::string_view name = parts[half + i];
    for (const ItemData* item : allItems) {
      if (item != nullptr && item->Name == name) {
        stacks.emplace_back(item, *count);
        break;
      }
    }
  }
  if (!faults.empty())
    engine::Log::Error("saved item list under key \"" + key + "\" is damaged (" + faults +
                       "); the well-formed stacks were loaded");
  return stacks;
}

int SaveSystem::GetSlots(const std::string& key) { return Store().GetInt(key + "slots"); }
void SaveSystem::SetSlots(const std::string& key, int count) { Store().SetInt(key + "slots", count); }
int SaveSystem::GetSlotsLevel(const std::string& key) { return Store().GetInt(key + "SlotsLevel"); }
void SaveSystem::SetSlotsLevel(const std::string& key, int level) {
  Store().SetInt(key + "SlotsLevel", level);
}
bool SaveSystem::IsIslandOpened(int index) { return Store().GetInt("Island" + std::to_string(index)) > 0; }
void SaveSystem::OpenIsland(int index) { Store().SetInt("Island" + std::to_string(index), 1); }
void SaveSystem::Save(const std::string& key, int count) { Store().SetInt(key, count); }
int SaveSystem::Load(const std::string& key) { return Store().GetInt(key); }
bool SaveSystem::HasKey(const std::string& key) { return Store().HasKey(key); }
bool SaveSystem::IsSkinBuyed(int index) { return Store().GetInt("skin" + std::to_string(index)) != 0; }
void SaveSystem::SkinBuy(int index) { Store().SetInt("skin" + std::to_string(index), 1); }
int SaveSystem::HouseLevel() { return Store().GetInt("houseLevel"); }
void SaveSystem::SetHouseLevel(int level) { Store().SetInt("houseLevel", level); }
bool SaveSystem::IsGuestExpired(const std::string& guestName) { return Store().GetInt(guestName) != 0; }
void SaveSystem::GuestExpire(const std::string& guestName) { Store().SetInt(guestName, 1); }

bool SaveSystem::IsTuttorialStepPassed(int index) {
  return Store().GetInt("Tuttorial" + std::to_string(index)) > 0;
}

void SaveSystem::TuttorialStepPass(int index) {
  engine::Log::Info("Passed" + std::to_string(index));
  Store().SetInt("Tuttorial" + std::to_string(index), 1);
}

void SaveSystem::Describe(engine::TypeBuilder<SaveSystem>& type) {
  type.Field("allItems", &SaveSystem::allItems)
      .Operation("OpenIsland", &SaveSystem::OpenIsland)
      .Operation("SkinBuy", &SaveSystem::SkinBuy)
      .Operation("TuttorialStepPass", &SaveSystem::TuttorialStepPass);
}

}  // namespace game
