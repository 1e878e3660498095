#include "game/house/BagExpander.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"
#include "game/house/House.h"

namespace game {

void BagExpander::SlotAdd() {
  if (Inventory::Instance != nullptr) Inventory::Instance->AddSlots(1);
}

void BagExpander::OnFirstActivated() {
  if (!house || Inventory::Instance == nullptr) return;
  Inventory& bag = *Inventory::Instance;
  // With 10 authored slots, level 3 and 2 slots per level, 16 are earned, so a bag holding 14 gets
  // 2. The product is taken in long long to keep it from overflowing an int.
  const long long earned = bag.AuthoredSlots() + static_cast<long long>(house->Level()) * slotsPerLevel;
  if (bag.Slots() >= earned) return;
  engine::Log::Error("the bag has " + std::to_string(bag.Slots()) + " slots but house level " +
                     std::to_string(house->Level()) + " has earned " + std::to_string(earned) +
                     "; adding the missing ones");
  bag.AddSlots(static_cast<int>(earned - bag.Slots()));
}

void BagExpander::Describe(engine::TypeBuilder<BagExpander>& type) {
  type.Field("slotsPerLevel", &BagExpander::slotsPerLevel, engine::Bounds{0, 10})
      .Field("house", &BagExpander::house)
      .Operation("SlotAdd", &BagExpander::SlotAdd);
}

}  // namespace game
