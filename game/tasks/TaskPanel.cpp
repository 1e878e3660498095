#include "game/tasks/TaskPanel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/bag/Inventory.h"
#include "game/items/Counts.h"
#include "game/items/SaveSystem.h"
#include "game/settings/Sound.h"

namespace game {

// `currentIndex_` may equal the number of tasks after the last one is claimed; with five tasks, 5
// reads as 0 here. An empty list gives -1, which CurrentTask turns into null.
int TaskPanel::CurrentIndex() const {
  if (tasks.empty()) return -1;
  return currentIndex_ % static_cast<int>(tasks.size());
}

const Task* TaskPanel::CurrentTask() const {
  const int index = CurrentIndex();
  return index < 0 ? nullptr : tasks[static_cast<std::size_t>(index)];
}

void TaskPanel::OnFirstActivated() {
  started_ = true;
  if (Inventory::Instance != nullptr) {
    inventory_ = Inventory::Instance.Get();
    inventory_->OnItemCountChange.Add(this, &TaskPanel::ShowHeld);
  }
  if (tasks.empty()) {
    engine::Log::Error("the requests board '" + Object().Path() + "' has no tasks to give");
    return;
  }
  SaveSystem* saves = SaveSystem::Instance;
  const int stored = saves != nullptr ? saves->LoadCyclicIndex(std::string(store_keys::kTask),
                                                               static_cast<int>(tasks.size()))
                                      : 0;
  const bool pending = saves != nullptr && saves->IsTaskRewardPending();
  onTaskLoad.Invoke();
  currentIndex_ = stored;
  const Task* task = CurrentTask();
  if (task == nullptr) return;
  if (bar) bar->Object().Hide();
  if (pending) {
    state_ = State::RewardPending;
    ShowItem(task->reward);
    SetTaskItem(nullptr);
    ShowHeld();
    onRewardPendingLoad.Invoke();
    return;
  }
  state_ = State::Asking;
  ShowItem(task->neededItem);
  SetTaskItem(task->neededItem.ItemData);
  ShowHeld();
}

void TaskPanel::OnShown() {
  // Only the wait leads out of Cooldown. A board shown again in that state with no wait running
  // would stay stuck, so the next task starts at once.
  if (started_ && state_ == State::Cooldown && !waitRoutine_.IsRunning()) StartTask(currentIndex_);
}

void TaskPanel::OnInstanceDestroyed() {
  // Uses the handle kept since activation, so the handler is removed from the same inventory it
  // was added to.
  if (inventory_) inventory_->OnItemCountChange.Remove(this, &TaskPanel::ShowHeld);
}

void TaskPanel::StartTask(int index) {
  onTaskStart.Invoke();
  // The bar has its own routine, and once stopped it can no longer hide the bar itself, hence the
  // Hide that follows.
  barRoutine_.Stop();
  if (bar) bar->Object().Hide();
  currentIndex_ = tasks.empty() ? 0 : index % static_cast<int>(tasks.size());
  const Task* task = CurrentTask();
  if (task == nullptr) return;
  state_ = State::Asking;
  ShowItem(task->neededItem);
  SetTaskItem(task->neededItem.ItemData);
  ShowHeld();
}

void TaskPanel::CompleteTask() {
  const Task* task = CurrentTask();
  Inventory* inventory = inventory_.Get();
  // After the hand-over the state is no longer Asking, so a second click takes nothing.
  if (state_ != State::Asking || task == nullptr || inventory == nullptr) return;
  const InventoryItem& needed = task->neededItem;
  if (needed.ItemData == nullptr || !inventory->IsCanItemTake(needed.ItemData, needed.Count)) return;
  {
    // The items leave the bag and the reward becomes owed in one change, so that a kill between
    // the hand-over and the claim neither loses the items nor pays twice.
    const engine::PrefsStore::Batch handOver = GetScene().Prefs().BeginBatch();
    inventory->ItemTake(needed.ItemData, needed.Count);
    if (SaveSystem::Instance != nullptr) SaveSystem::Instance->SetTaskRewardPending(true);
  }
  // Set before the action list runs, so that its actions find the board in the new state.
  state_ = State::RewardPending;
  PlayIfSet(taskCompleteSound);
  onTaskComplete.Invoke();
  ShowItem(task->reward);
  SetTaskItem(nullptr);
  ShowHeld();
}

void TaskPanel::ClaimReward() {
  const Task* task = CurrentTask();
  Inventory* inventory = inventory_.Get();
  if (state_ != State::RewardPending || task == nullptr || inventory == nullptr) return;
  const InventoryItem& reward = task->reward;
  if (reward.ItemData == nullptr || !inventory->IsCanItemAdd(reward.ItemData, reward.Count)) {
    // The state stays RewardPending and nothing is written, so the player can make room and claim
    // again.
    inventoryFullPopUp.Instantiate(GetScene(), Object().WorldPosition());
    return;
  }
  // Reduced, so that whatever was stored the next value stays within 1..tasks.
  const int next = CurrentIndex() + 1;
  {
    // The reward, the next index and the cleared flag land together. Stored apart, a kill in
    // between could pay the reward twice or lose it.
    const engine::PrefsStore::Batch claim = GetScene().Prefs().BeginBatch();
    inventory->ItemAdd(reward.ItemData, reward.Count);
    if (SaveSystem* saves = SaveSystem::Instance) {
      saves->Save(std::string(store_keys::kTask), next);
      saves->SetTaskRewardPending(false);
    }
  }
  // With three tasks, claiming the one at index 2 gives 3, which CurrentIndex reads as 0.
  currentIndex_ = next;
  // The wait does not begin here; WaitNewTask must be called, and it accepts only this state.
  state_ = State::Cooldown;
  PlayIfSet(rewardSound);
  onRewardTake.Invoke();
}

void TaskPanel::WaitNewTask() {
  if (state_ != State::Cooldown) return;
  // Stopping both routines first makes a repeated call restart the wait instead of running two
  // side by side.
  waitRoutine_.Stop();
  barRoutine_.Stop();
  waitRoutine_ = StartRoutine(WaitForNextTask());
}

engine::Routine TaskPanel::WaitForNextTask() {
  // The bar runs beside the wait and only shows it; the Seconds below decide when the next task
  // comes.
  barRoutine_ = StartRoutine(RunBar());
  co_await engine::Seconds(coolDown);
  // ClaimReward has already moved the index on. StartTask stops the bar's routine but not this
  // one, which is still running it.
  StartTask(currentIndex_);
}

engine::Routine TaskPanel::RunBar() {
  if (!bar) co_return;
  bar->Object().Show();
  const float start = GetScene().Time();
  const float end = start + coolDown;
  while (GetScene().Time() <= end) {
    // Four seconds into a cooldown of ten the fill is 0.4. The bar is tested again each frame
    // because it may be gone after the await.
    if (bar) bar->SetFillAmount(coolDown > 0.0f ? (GetScene().Time() - start) / coolDown : 1.0f);
    co_await engine::NextFrame();
  }
  if (bar) bar->Object().Hide();
}

void TaskPanel::ShowItem(const InventoryItem& entry) {
  if (itemUIOnScene_) GetScene().Destroy(itemUIOnScene_->Object());
  // Cleared before the early returns, so the handle never refers to the view just destroyed.
  itemUIOnScene_ = nullptr;
  if (!itemUITemplate.IsSet() || !itemUITransform) return;
  engine::SceneObject* copy = itemUITemplate.Instantiate(*itemUITransform);
  InventoryItemUI* view = copy != nullptr ? copy->Get<InventoryItemUI>() : nullptr;
  if (view == nullptr) return;
  // A copy of the authored description: the view must never hand out the asset's own stack.
  view->SetItem(std::make_shared<InventoryItem>(entry.ItemData, entry.Count));
  itemUIOnScene_ = view;
}

void TaskPanel::SetTaskItem(const ItemData* item) {
  // Listeners hear only real changes. Null means that the board asks for nothing at the moment.
  if (item == currentTaskItem_) return;
  currentTaskItem_ = item;
  OnTaskItemChange.Raise();
}

void TaskPanel::ShowHeld() {
  if (!heldText) return;
  const Task* task = CurrentTask();
  const Inventory* inventory = inventory_.Get();
  // The count is blank outside Asking, when no items are wanted.
  if (state_ != State::Asking || task == nullptr || task->neededItem.ItemData == nullptr) {
    heldText->SetText("");
    return;
  }
  // Sums every stack of the needed item and does not cap the result: stacks of 3 and 4 against a
  // need of 5 show "7/5".
  int held = 0;
  if (inventory != nullptr)
    for (const Stack& stack : inventory->items)
      if (stack && stack->ItemData == task->neededItem.ItemData) held = AddCounts(held, stack->Count);
  heldText->SetText(std::to_string(held) + "/" + std::to_string(task->neededItem.Count));
}

void TaskPanel::PlayIfSet(const engine::SoundClip& clip) const {
  if (clip.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(clip);
}

void TaskPanel::Describe(engine::TypeBuilder<TaskPanel>& type) {
  // The lower bound of 0.1 keeps an authored cooldown above zero; RunBar still guards its
  // division.
  type.Field("tasks", &TaskPanel::tasks)
      .Field("coolDown", &TaskPanel::coolDown, engine::Bounds{0.1, 3600})
      .Field("itemUITemplate", &TaskPanel::itemUITemplate)
      .Field("itemUITransform", &TaskPanel::itemUITransform)
      .Field("heldText", &TaskPanel::heldText)
      .Field("bar", &TaskPanel::bar)
      .Field("onTaskLoad", &TaskPanel::onTaskLoad)
      .Field("onRewardPendingLoad", &TaskPanel::onRewardPendingLoad)
      .Field("onTaskStart", &TaskPanel::onTaskStart)
      .Field("onTaskComplete", &TaskPanel::onTaskComplete)
      .Field("onRewardTake", &TaskPanel::onRewardTake)
      .Field("taskCompleteSound", &TaskPanel::taskCompleteSound)
      .Field("rewardSound", &TaskPanel::rewardSound)
      .Field("inventoryFullPopUp", &TaskPanel::inventoryFullPopUp)
      .Operation("CompleteTask", &TaskPanel::CompleteTask)
      .Operation("ClaimReward", &TaskPanel::ClaimReward)
      .Operation("WaitNewTask", &TaskPanel::WaitNewTask);
}

}  // namespace game
