#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"

namespace game {

// The game's windows. The component in the scene opens its window, a copy of `windowTemplate`
// placed under the main canvas; the copy carries one too, which its close button calls. Only one
// window is open at a time, and while it is open a tap belongs to the window, never to the world
// behind it, and the cat cannot be sent walking.
class UIWindowBehaviour : public engine::Component {
 public:
  // One flag for every window, because the world asks "is any window open", not which one.
  static inline bool IsWindowOpen = false;

  engine::Template windowTemplate;
  engine::SoundClip windowOpenSound;
  // The button Enter presses while this window is open (Upgrade, Eat); unset, Enter does nothing.
  engine::Handle<engine::UiButton> mainButton;

  // The window open now, or none.
  static UIWindowBehaviour* OpenOne() { return openOne_; }

  // Does nothing while another window is open.
  void OpenWindow();
  // Opens the window of the bench on `benchObject`: the copy's CraftBuildingPanel shows it.
  void OpenCraftWindow(engine::SceneObject* benchObject);
  // Called on the open copy: destroys it and gives the world back its taps.
  void CloseWindow();

  static void Describe(engine::TypeBuilder<UIWindowBehaviour>& type);

 protected:
  // An open copy destroyed by anything else than its close button (another action list, the end
  // of the scene) must not leave the game frozen behind a window that is gone.
  void OnDestroyed() override;

 private:
  // The bag and the trash button are drawn above every window, so items stay usable.
  // The open copy, or none when the window cannot open now.
  engine::SceneObject* Open();
  static void InventorySetLast();
  static void SetOpen(bool open);

  static inline UIWindowBehaviour* openOne_ = nullptr;
  bool isOpenCopy_ = false;
};

}  // namespace game
