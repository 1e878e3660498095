#include "game/tasks/TaskRules.h"

#include <set>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"

namespace game {

// A task asks for and pays whole units that fit one stack, so the bag can hold what it asks for
// and take what it pays; each board has tasks and a place to show them, and every task is given by
// a board.
void CheckTaskRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  for (const Task* task : content.AssetsOf<Task>()) {
    const struct {
      const char* field;
      const InventoryItem& entry;
    } sides[] = {{"neededItem", task->neededItem}, {"reward", task->reward}};
    for (const auto& side : sides) {
      const engine::DataLocation where{task->file, task->id, side.field};
      if (side.entry.ItemData == nullptr || side.entry.Count <= 0) {
        faults.push_back({where, "a task needs an item and a count above 0"});
        continue;
      }
      const int most = side.entry.ItemData->maxStack;
      if (most >= 1 && side.entry.Count > most)
        faults.push_back({where, std::to_string(side.entry.Count) + " of " + FaultName(side.entry.ItemData) +
                                     " is more than one stack of it (" + std::to_string(most) + ")"});
    }
  }
  std::set<const Task*> given;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* board = object.Get<TaskPanel>();
    if (board == nullptr) return;
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({PlaceOf(content, object, "TaskPanel." + field), std::move(text)});
    };
    if (board->tasks.empty()) fault("tasks", "the requests board needs at least one task");
    given.insert(board->tasks.begin(), board->tasks.end());
    if (!board->itemUITemplate.IsSet() || !board->itemUITransform)
      fault("itemUITemplate", "the board needs a view template and a parent to show the asked item in");
  });
  for (const Task* task : content.AssetsOf<Task>())
    if (!given.contains(task))
      faults.push_back({{task->file, task->id, ""}, "no requests board gives this task"});
}

}  // namespace game
