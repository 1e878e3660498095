#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/InventoryItem.h"

namespace game {

// What one craft takes, what it makes and how long it takes. Authored, shared by reference and
// never changed while the game runs; two recipes are the same recipe only when they are one asset.
class Recipe : public engine::Asset {
 public:
  // The ingredients of one craft; may be empty. Only each entry's item and count are read.
  std::vector<InventoryItem> InputItems;
  // The products of one craft; may be empty. The first is the main product, by which a bench
  // tells that its output is full.
  std::vector<InventoryItem> OutputItems;
  // Seconds of game time one craft takes at normal production speed. [0, 86400], default 0.
  float timeToCraft = 0.0f;

  // Whether one craft moves any unit at all; a craft that moves none can never run out.
  bool MovesUnits() const;

  static void Describe(engine::TypeBuilder<Recipe>& type);
};

}  // namespace game
