#include "engine/ui/Canvas.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("worldSpace", &Canvas::worldSpace)
      .Field("referenceHeight", &Canvas::referenceHeight)
      .Field("worldScale", &Canvas::worldScale)
      .Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace engine
