/*
 * Registers the canvas's fields by name, with ranges for the numeric ones; the reference height
 * and world scale must stay above zero.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("worldSpace", &Canvas::worldSpace)
      .Field("referenceHeight", &Canvas::referenceHeight, Bounds{100, 10000})
      .Field("worldScale", &Canvas::worldScale, Bounds{0.0001, 10})
      .Field("sortOrder", &Canvas::sortOrder, Bounds{-1000000, 1000000})
      .Field("underInterface", &Canvas::underInterface);
}

}  // namespace engine
