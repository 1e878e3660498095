#include "game/tasks/TaskTypes.h"

#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"

namespace game {

void RegisterTaskTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<Task>("Task");
  registry.AddComponent<TaskPanel>("TaskPanel");
}

}  // namespace game
