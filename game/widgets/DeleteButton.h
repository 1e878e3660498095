#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

// The button that switches delete mode, in which slot views shake and offer to throw their
// stack away. The mode starts off at every launch and is never saved.
class DeleteButton : public engine::SingleInstance<DeleteButton> {
 public:
  static inline engine::SceneEvent<> OnDeleteOn;
  static inline engine::SceneEvent<> OnDeleteOff;

  bool isDeleteModeActive = false;

  void DeleteModeSwitch();
  // Ends delete mode if it is on.
  void DeleteModeOff();

  static void Describe(engine::TypeBuilder<DeleteButton>& type);

 protected:
  void OnInstanceCreated() override;
  void OnInstanceDestroyed() override;

 private:
  // Shaking slots under a window would throw stacks away at a tap meant for something else, and
  // the button is drawn above every window, as the bag is.
  void OnWindowOpened(const UIWindowBehaviour&);
};

}  // namespace game
