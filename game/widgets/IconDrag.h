#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGroup.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/widgets/RectPin.h"

namespace game {

// A slot view whose icon the player carries with a finger: on a drag the icon leaves the slot for
// the main canvas, so it shows above every window, follows the finger and goes back into the slot
// on release. While it travels the view lets presses through, so the release lands on whatever
// lies under the finger. One finger carries at a time: another finger that was already down on
// the view when the drag began neither moves the icon nor drops the stack.
class IconDrag : public engine::Component, public engine::PointerHandler {
 public:
  // The part of the view that travels with the finger.
  engine::Handle<engine::SceneObject> draggedIcon;
  engine::Handle<InventoryItemUI> itemUI;
  // The view's group.
  engine::Handle<engine::UiGroup> cg;
  // Where the icon showed, and under what, when the drag began.
  engine::Vec3 startPos;
  engine::Handle<engine::SceneObject> parent;

  InventoryItemUI* GetInventoryItemUI() const { return itemUI.Get(); }
  // Whether this finger carries the icon right now.
  bool IsCarriedBy(int pointerId) const { return IsCarrying() && pointer_ == pointerId; }

  unsigned HandledPointerKinds() const override {
    return engine::kPointerDown | engine::kPointerUp | engine::kBeginDrag | engine::kDrag | engine::kEndDrag;
  }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  static void Describe(engine::TypeBuilder<IconDrag>& type);

 protected:
  // A press released without a drag.
  virtual void OnTap() = 0;
  // The icon left its slot (true) or is back (false).
  virtual void OnCarryingChanged(bool) {}
  // A drop may rebuild the inventory and take this view with it before the drag ends; the icon
  // then is still on the canvas and must not stay there.
  void OnDestroyed() override;

 private:
  void PutBack();

  // Whether the icon travels, and whether the last press on the view became a drag (a press
  // released without one is a tap).
  enum class DragState {
    Pressed,               // resting; the last press has not dragged
    Carrying,              // the icon travels with pointer_
    CarryingPressedAgain,  // it travels, and another finger pressed the view since without a drag
    Dropped,               // resting; the last press turned into a drag that has ended
  };

  bool IsCarrying() const {
    return state_ == DragState::Carrying || state_ == DragState::CarryingPressedAgain;
  }

  DragState state_ = DragState::Pressed;
  int pointer_ = 0;
  int siblingIndex_ = 0;
  std::optional<RectAnchoring> slotAnchoring_;
};

}  // namespace game
