#include "game/widgets/IconDrag.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiRect.h"
#include "game/windows/MainCanvas.h"

namespace game {

void IconDrag::OnPointerDown(const engine::PointerEvent&) {
  state_ = IsCarrying() ? DragState::CarryingPressedAgain : DragState::Pressed;
}

void IconDrag::OnPointerUp(const engine::PointerEvent&) {
  if (state_ == DragState::Pressed || state_ == DragState::CarryingPressedAgain) OnTap();
}

void IconDrag::OnBeginDrag(const engine::PointerEvent& event) {
  if (IsCarrying()) return;
  state_ = DragState::Carrying;
  pointer_ = event.pointerId;
  if (engine::SceneObject* icon = draggedIcon.Get()) {
    startPos = icon->WorldPosition();
    parent = icon->Parent();
    siblingIndex_ = icon->SiblingIndex();
    const engine::UiRect* rect = icon->Get<engine::UiRect>();
    slotAnchoring_ = rect ? std::optional(RectAnchoring::Of(*rect)) : std::nullopt;
    if (MainCanvas::Instance != nullptr)
      icon->SetParent(&MainCanvas::Instance->Object(), true);
    else
      engine::Log::Error("no MainCanvas in the scene: the icon of '" + Object().Path() +
                         "' is dragged inside its slot and may show under other windows");
    // Stretched over the slot, the icon would stretch over the whole canvas.
    PinAtWorld(*icon, startPos);
  }
  if (cg) cg->blocksRaycasts = false;
  OnCarryingChanged(true);
}

void IconDrag::OnDrag(const engine::PointerEvent& event) {
  if (!IsCarriedBy(event.pointerId)) return;
  if (engine::SceneObject* icon = draggedIcon.Get()) icon->SetWorldPosition(event.worldPosition);
}

void IconDrag::OnEndDrag(const engine::PointerEvent& event) {
  if (!IsCarriedBy(event.pointerId)) return;
  PutBack();
}

void IconDrag::OnDestroyed() {
  if (IsCarrying()) PutBack();
}

void IconDrag::PutBack() {
  state_ = state_ == DragState::Carrying ? DragState::Dropped : DragState::Pressed;
  if (engine::SceneObject* icon = draggedIcon.Get()) {
    if (engine::SceneObject* slot = parent.Get()) {
      icon->SetParent(slot, true);
      icon->SetSiblingIndex(siblingIndex_);
      if (auto* rect = icon->Get<engine::UiRect>(); rect && slotAnchoring_) slotAnchoring_->ApplyTo(*rect);
      icon->SetWorldPosition(startPos);
    } else {
      GetScene().Destroy(*icon);
    }
  }
  if (cg) cg->blocksRaycasts = true;
  OnCarryingChanged(false);
}

void IconDrag::Describe(engine::TypeBuilder<IconDrag>& type) {
  type.Field("draggedIcon", &IconDrag::draggedIcon)
      .Field("itemUI", &IconDrag::itemUI)
      .Field("cg", &IconDrag::cg);
}

}  // namespace game
