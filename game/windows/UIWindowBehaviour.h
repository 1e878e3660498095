#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"

namespace game {

// The game's windows. The component in the scene opens its window, a copy of `windowTemplate`
// placed under the main canvas; the copy carries one too, which its close button calls. Only one
// window is open at a time, and while it is open a tap belongs to the window, never to the world
// behind it. What else a window means to the world (the cat stays put, the bag comes to the
// front, the open sound plays) is up to the subsystems that subscribe to the two events below.
class UIWindowBehaviour : public engine::Component {
 public:
  // One flag for every window, because the world asks "is any window open", not which one.
  static inline engine::SceneStatic<bool> IsWindowOpen{false};
  // Raised once a window's copy is open, with the behaviour that opened it.
  static inline engine::SceneEvent<const UIWindowBehaviour&> OnWindowOpened;
  // Raised once the open window is gone, closed or destroyed.
  static inline engine::SceneEvent<> OnWindowClosed;

  engine::Template windowTemplate;
  engine::SoundClip windowOpenSound;
  // The button Enter presses while this window is open (Upgrade, Eat); unset, Enter does nothing.
  engine::Handle<engine::UiButton> mainButton;

  // The window open now, or none.
  static UIWindowBehaviour* OpenOne() { return openOne_; }

  // Does nothing while another window is open.
  void OpenWindow();
  // Opens the window for `subject`, whose WindowSubject (a bench) fills the copy. Does nothing,
  // with an error line, for an object without one.
  void OpenCraftWindow(engine::SceneObject* subject);
  // Called on the open copy: destroys it and gives the world back its taps.
  void CloseWindow();
  // This is the copy open now, not the window's opener.
  bool IsOpenCopy() const { return isOpenCopy_; }

  static void Describe(engine::TypeBuilder<UIWindowBehaviour>& type);

 protected:
  // An open copy destroyed by anything else than its close button (another action list, the end
  // of the scene) must not leave the game frozen behind a window that is gone.
  void OnDestroyed() override;

 private:
  // The open copy, or none when the window cannot open now.
  engine::SceneObject* Open();
  static void SetClosed();

  static inline engine::SceneStatic<UIWindowBehaviour*> openOne_{nullptr};
  bool isOpenCopy_ = false;
};

}  // namespace game
