#pragma once

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/data/Content.h"
#include "engine/data/LoadError.h"
#include "game/items/ItemData.h"

// What every subsystem's content rules share: how a fault names its place and an item.
namespace game {

// Where a rule's fault about a scene object sits: its file, its path and the field.
inline engine::DataLocation PlaceOf(const engine::Content& content, const engine::SceneObject& object,
                                    std::string field) {
  const std::string path = object.Path();
  return {content.SceneFileOf(path), path, std::move(field)};
}

// An item as a fault names it: its name in quotes, or "(unset)".
inline std::string FaultName(const ItemData* item) {
  return item ? "\"" + item->Name + "\"" : std::string("(unset)");
}

}  // namespace game
