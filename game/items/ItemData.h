#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// An item definition. Two stacks hold the same item when they point at the same definition;
// only saved lists match definitions by Name.
class ItemData : public engine::Asset {
 public:
  // Unique among the save store's definitions and free of commas: saved lists are keyed by it
  // and comma-separated. Never renamed once released.
  std::string Name;
  // The item's icon in slot views, pop-ups and hints.
  engine::SpriteRef Sprite;
  // Most units one slot holds; for a tool, its full durability. Default 20.
  int maxStack = 20;

  static void Describe(engine::TypeBuilder<ItemData>& type);
};

}  // namespace game
