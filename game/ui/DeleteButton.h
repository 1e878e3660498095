#pragma once

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The button that switches delete mode, in which slot views shake and offer to throw their
// stack away. The mode starts off at every launch and is never saved.
class DeleteButton : public engine::SingleInstance<DeleteButton> {
 public:
  static inline engine::Event<> OnDeleteOn;
  static inline engine::Event<> OnDeleteOff;

  bool isDeleteModeActive = false;

  void DeleteModeSwitch();
  // Ends delete mode if it is on; a window opening over the bag calls it.
  void DeleteModeOff();

  static void Describe(engine::TypeBuilder<DeleteButton>& type);
};

}  // namespace game
