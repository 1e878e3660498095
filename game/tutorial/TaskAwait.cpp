#include "game/tutorial/TaskAwait.h"

#include "engine/data/TypeRegistry.h"
#include "game/tasks/TaskPanel.h"

namespace game {

namespace {
constexpr float kLookEvery = 0.3f;
}  // namespace

engine::Routine TaskAwait::WaitTask() {
  // A board not there yet counts as asking for something else.
  while (TaskPanel::Instance == nullptr || TaskPanel::Instance->CurrentTaskItem() != stoneBrick)
    co_await engine::Seconds(kLookEvery);
  onTaskStart.Invoke();
}

void TaskAwait::Describe(engine::TypeBuilder<TaskAwait>& type) {
  type.Field("stoneBrick", &TaskAwait::stoneBrick).Field("onTaskStart", &TaskAwait::onTaskStart);
}

}  // namespace game
