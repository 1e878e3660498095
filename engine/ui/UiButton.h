#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pressable interface element. Its click list holds the actions bound in scene data followed
// by any that code adds; they stay until the button is destroyed.
class UiButton : public Component, public PointerHandler {
 public:
  // Raised by every button just before its click list runs, so that one listener can answer
  // every press (the game plays its button sound from here).
  static inline SceneEvent<const UiButton&> OnAnyClick;

  ActionList onClick;
  // A button that is not interactable shows its disabled look and ignores presses.
  bool interactable = true;
  // Drawn with the disabled look yet still pressable: a button whose action cannot be done now
  // (too few items) answers a press with why, rather than staying silent.
  bool greyed = false;
  // The sound this button's press asks for; unset means the game's usual button sound.
  SoundClip clickSound;

  void SetInteractable(bool value) { interactable = value; }
  // What a completed press does: runs the click list when the button can be used.
  void Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    OnAnyClick.Raise(*this);
    onClick.Invoke();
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
