#include "game/widgets/KeepOnScreen.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace game {
namespace {

// How far to move a span [low, low + size] so that it lies inside [min, max]; a span wider than
// the room keeps its low end at min.
float ShiftInto(float low, float size, float min, float max) {
  if (low < min || size > max - min) return min - low;
  if (low + size > max) return max - (low + size);
  return 0.0f;
}

}  // namespace

void KeepOnScreen::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  const auto* canvas = Object().Get<engine::Canvas>();
  const auto* rect = Object().Get<engine::UiRect>();
  if (camera == nullptr || canvas == nullptr || rect == nullptr || !canvas->worldSpace) return;
  // The authored size and scale, not the last layout's, so that the first frame of a fresh copy
  // is placed right too.
  const float width = rect->size.x * canvas->worldScale;
  const float height = rect->size.y * canvas->worldScale;
  const engine::Vec3 at = Object().WorldPosition();
  const engine::Vec3 view = camera->Object().WorldPosition();
  const float halfHeight = camera->size;
  const float halfWidth = camera->HalfWidth();
  const float dx = ShiftInto(at.x - width * rect->pivot.x, width, view.x - halfWidth + margin,
                             view.x + halfWidth - margin);
  const float dy =
      ShiftInto(at.y - height * rect->pivot.y, height, view.y - halfHeight + 2.0f * halfHeight * bottomBand,
                view.y + halfHeight - 2.0f * halfHeight * topBand);
  if (dx != 0.0f || dy != 0.0f) Object().SetWorldPosition({at.x + dx, at.y + dy, at.z});
}

void KeepOnScreen::Describe(engine::TypeBuilder<KeepOnScreen>& type) {
  type.Field("topBand", &KeepOnScreen::topBand, engine::Bounds{0, 0.5})
      .Field("bottomBand", &KeepOnScreen::bottomBand, engine::Bounds{0, 0.5})
      .Field("margin", &KeepOnScreen::margin, engine::Bounds{0, 10});
}

}  // namespace game
