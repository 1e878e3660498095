#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/tasks/Task.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

class Inventory;

// The requests board: one task at a time asks for items; once they are handed over it shows the
// reward, and once that is claimed it waits out a cooldown before it asks for the next task. The
// list starts again from its first task after the last. A later board replaces Instance, so that
// the bench windows and the tutorial ask the board on screen which item is wanted.
//
// Stored: "Task", the index of the task after the last claimed one (never reduced, so after the
// last task it holds the number of tasks), and "TaskRewardPending", 1 between a hand-over and its
// claim. A relaunch shows the task after the last claimed one, back in the claim state when its
// reward was pending; a relaunch during the cooldown asks for the next task at once.
class TaskPanel : public engine::SingleInstance<TaskPanel> {
 public:
  enum class State {
    Asking,         // the needed item is shown; Give hands it over
    RewardPending,  // the reward is shown; Claim puts it into the bag
    Cooldown,       // the reward is still shown while the bar fills up to the next task
  };

  // The requests in the order they are given; must not be empty.
  std::vector<const Task*> tasks;
  // Seconds of game time between a claim and the next request, and the length of the bar's run.
  // [0.1, 3600], default 10.
  float coolDown = 10.0f;
  // The view of the shown item (needed item or reward); copied anew for every change. Carries an
  // InventoryItemUI that belongs to no container, so a tap on it moves nothing.
  engine::Template itemUITemplate;
  engine::Handle<engine::SceneObject> itemUITransform;
  // What the bag holds of the needed item against the count asked for ("2/3"); empty while no
  // item is asked for. May be unset.
  engine::Handle<engine::UiText> heldText;
  // The cooldown's fill; its own object is shown only while the cooldown runs.
  engine::Handle<engine::UiImage> bar;
  // When the board sets itself up at start.
  engine::ActionList onTaskLoad;
  // After onTaskLoad at start, when a reward handed over before the relaunch waits for its claim.
  engine::ActionList onRewardPendingLoad;
  // When a task starts after the cooldown; also the moment to ask for the next advert to load.
  engine::ActionList onTaskStart;
  // When the needed items were handed over.
  engine::ActionList onTaskComplete;
  // When the reward went into the bag; the scene starts the cooldown (WaitNewTask) from here.
  engine::ActionList onRewardTake;
  // Played at a hand-over and at a claim. May be unset.
  engine::SoundClip taskCompleteSound;
  engine::SoundClip rewardSound;
  // The hint shown at the board when the reward does not fit the bag; carries a CluePopUp.
  engine::Template inventoryFullPopUp;

  // Raised whenever CurrentTaskItem changes, so that a bench window open at that moment can point
  // at the recipe for the new request.
  static inline engine::SceneEvent<> OnTaskItemChange;

  // The item the current task asks for; none while a reward is pending or the cooldown runs.
  const ItemData* CurrentTaskItem() const { return currentTaskItem_; }
  State GetState() const { return state_; }
  // The task now shown (the one being answered, or during the cooldown the one to come), reduced
  // into the list. -1 for an empty list.
  int CurrentIndex() const;
  InventoryItemUI* ShownItem() const { return itemUIOnScene_.Get(); }

  // Give: hands the needed items over when the bag holds enough of them, else does nothing.
  // Acts only while asking, so a second tap never hands over twice.
  void CompleteTask();
  // Claim: puts the reward into the bag when it fits, else shows the hint at the board. Acts only
  // while a reward is pending, so a second tap never pays twice.
  void ClaimReward();
  // Starts the cooldown that ends with the next task. Acts only after a claim.
  void WaitNewTask();

  static void Describe(engine::TypeBuilder<TaskPanel>& type);

 protected:
  // Reads the stored task and shows it; the bag is loaded by then, as every container loads at its
  // own first activation and the board's reads do not depend on which came first.
  void OnFirstActivated() override;
  // A cooldown cut short by hiding the board ends at the next showing, as a relaunch would end it.
  void OnShown() override;
  void OnInstanceDestroyed() override;

 private:
  const Task* CurrentTask() const;
  void StartTask(int index);
  void ShowItem(const InventoryItem& entry);
  void ShowHeld();
  void SetTaskItem(const ItemData* item);
  engine::Routine WaitForNextTask();
  engine::Routine RunBar();
  void PlayIfSet(const engine::SoundClip& clip) const;

  State state_ = State::Asking;
  // Reduced into the list at start; one past the reduced value after a claim, as stored.
  int currentIndex_ = 0;
  const ItemData* currentTaskItem_ = nullptr;
  engine::Handle<InventoryItemUI> itemUIOnScene_;
  engine::Handle<Inventory> inventory_;
  engine::RoutineHandle waitRoutine_;
  engine::RoutineHandle barRoutine_;
  bool started_ = false;
};

}  // namespace game
