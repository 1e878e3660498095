#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pressable interface element. Its click list holds the actions bound in scene data followed
// by any that code adds; they stay until the button is destroyed.
class UiButton : public Component, public PointerHandler {
 public:
  ActionList onClick;
  // A button that is not interactable shows its disabled look and ignores presses.
  bool interactable = true;

  void SetInteractable(bool value) { interactable = value; }
  // What a completed press does: runs the click list when the button can be used.
  void Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
  }
  // Held down by a pointer right now; drawn with the pressed tint.
  bool IsPressed() const { return pressed_; }

  unsigned HandledPointerKinds() const override { return kPointerDown | kPointerUp | kPointerClick; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent&) override { Click(); }

  static void Describe(TypeBuilder<UiButton>& type);

 private:
  bool pressed_ = false;
};

}  // namespace engine
