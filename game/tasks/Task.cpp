/*
 * Registers a task's two authored fields, the request and its reward.
 */
#include "game/tasks/Task.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void Task::Describe(engine::TypeBuilder<Task>& type) {
  type.Field("neededItem", &Task::neededItem).Field("reward", &Task::reward);
}

}  // namespace game
