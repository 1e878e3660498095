/*
 * Answers whether a recipe moves anything and registers its authored fields.
 */
#include "game/craft/Recipe.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace game {

bool Recipe::MovesUnits() const {
  // Both parts are needed: an item with count 0, or a count of 3 without an item, moves nothing.
  // Two empty lists give false.
  const auto moves = [](const InventoryItem& entry) { return entry.ItemData != nullptr && entry.Count > 0; };
  return std::any_of(InputItems.begin(), InputItems.end(), moves) ||
         std::any_of(OutputItems.begin(), OutputItems.end(), moves);
}

void Recipe::Describe(engine::TypeBuilder<Recipe>& type) {
  type.Field("InputItems", &Recipe::InputItems)
      .Field("OutputItems", &Recipe::OutputItems)
      .Field("timeToCraft", &Recipe::timeToCraft, engine::Bounds{0, 86400});
}

}  // namespace game
