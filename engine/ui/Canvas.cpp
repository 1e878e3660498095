#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

bool Canvas::IsNested() const {
  for (const SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent())
    if (at->Get<Canvas>() != nullptr) return true;
  return false;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("worldSpace", &Canvas::worldSpace)
      .Field("referenceHeight", &Canvas::referenceHeight, Bounds{100, 10000})
      .Field("worldScale", &Canvas::worldScale, Bounds{0.0001, 10})
      .Field("sortOrder", &Canvas::sortOrder, Bounds{-1000000, 1000000})
      .Field("underInterface", &Canvas::underInterface)
      .Field("modal", &Canvas::modal);
}

}  // namespace engine
