#include "game/widgets/RectPin.h"

namespace game {

RectAnchoring RectAnchoring::Of(const engine::UiRect& rect) {
  return {rect.anchorMin, rect.anchorMax, rect.size, rect.offset};
}

void RectAnchoring::ApplyTo(engine::UiRect& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.size = size;
  rect.offset = offset;
}

void PinAtWorld(engine::SceneObject& element, engine::Vec3 world) {
  element.SetWorldPosition(world);
  engine::UiRect* rect = element.Get<engine::UiRect>();
  if (rect == nullptr) return;
  // Layout hands a child its parent's rect, or for a canvas without one a box centred on it.
  engine::Vec2 centre;
  if (const engine::SceneObject* parent = element.Parent())
    if (const engine::UiRect* parentRect = parent->Get<engine::UiRect>()) {
      const engine::Box box = parentRect->LocalBox();
      centre = {box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    }
  // Stretched anchors would take the size of the new parent; a point keeps the size it shows.
  if (rect->anchorMin != rect->anchorMax) rect->size = {rect->Width(), rect->Height()};
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  const engine::Vec3 local = element.LocalPosition();
  rect->offset = {local.x - centre.x, local.y - centre.y};
}

}  // namespace game
