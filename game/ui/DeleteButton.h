#pragma once

#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeRegistry.h"

namespace game {

// The button that switches delete mode, in which slot views shake and offer to throw their
// stack away. The mode starts off at every launch and is never saved.
class DeleteButton : public engine::SingleInstance<DeleteButton> {
 public:
  static inline engine::Event<> OnDeleteOn;
  static inline engine::Event<> OnDeleteOff;

  bool isDeleteModeActive = false;

  void DeleteModeSwitch();

  static void Describe(engine::TypeBuilder<DeleteButton>& type) {
    type.Operation("DeleteModeSwitch", &DeleteButton::DeleteModeSwitch);
  }
};

}  // namespace game
