#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

bool Canvas::IsNested() const {
  for (const SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent())
    if (at->Get<Canvas>() != nullptr) return true;
  return false;
}

float Canvas::PixelsPerUnit(int screenWidth, int screenHeight, float interfaceScale) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 0.0f;
  const float width = static_cast<float>(screenWidth);
  const float fit = std::min(width / referenceWidth, static_cast<float>(screenHeight) / referenceHeight);
  const float scaled = fit * scaleFactor * interfaceScale;
  // Never so large that the canvas is narrower than its minimum, nor larger than the fit would
  // be at the made size when even that is too narrow.
  const float widest = minimumWidth > 0.0f ? width / minimumWidth : scaled;
  return std::min(scaled, std::max(widest, fit));
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("worldSpace", &Canvas::worldSpace)
      .Field("referenceWidth", &Canvas::referenceWidth, Bounds{100, 10000})
      .Field("referenceHeight", &Canvas::referenceHeight, Bounds{100, 10000})
      .Field("scaleFactor", &Canvas::scaleFactor, Bounds{0.5, 3})
      .Field("minimumWidth", &Canvas::minimumWidth, Bounds{0, 10000})
      .Field("coverTop", &Canvas::coverTop, Bounds{0, 10000})
      .Field("coverBottom", &Canvas::coverBottom, Bounds{0, 10000})
      .Field("worldScale", &Canvas::worldScale, Bounds{0.0001, 10})
      .Field("sortOrder", &Canvas::sortOrder, Bounds{-1000000, 1000000})
      .Field("underInterface", &Canvas::underInterface)
      .Field("modal", &Canvas::modal);
}

}  // namespace engine
