#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/ItemData.h"

namespace game {

// Waits until the requests board asks for one item, then runs its list once.
class TaskAwait : public engine::Component {
 public:
  // The item the awaited request asks for.
  const ItemData* stoneBrick = nullptr;
  engine::ActionList onTaskStart;

  static void Describe(engine::TypeBuilder<TaskAwait>& type);

 protected:
  void OnFirstActivated() override { StartRoutine(WaitTask()); }

 private:
  engine::Routine WaitTask();
};

}  // namespace game
