#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The button that switches delete mode, in which slot views shake and offer to throw their
// stack away. The mode starts off at every launch and is never saved.
class DeleteButton : public engine::Component {
 public:
  // The last one created.
  static inline DeleteButton* Instance = nullptr;
  static inline engine::Event<> OnDeleteOn;
  static inline engine::Event<> OnDeleteOff;

  bool isDeleteModeActive = false;

  void DeleteModeSwitch();

  static void Describe(engine::TypeBuilder<DeleteButton>& type);

 protected:
  void OnCreated() override { Instance = this; }
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace game
