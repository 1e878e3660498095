/*
 * Checks a task board that asks for items, takes them, pays a reward and then waits before the
 * next task. The state runs from Asking to RewardPending to Cooldown and back: CompleteTask makes
 * the first move, ClaimReward the second, and the passing of time or showing the board again the
 * third. The store carries the task index in "Task" and an unpaid reward in "TaskRewardPending",
 * but not the cooldown. BoardWorld wires the board to its hooks and drives the clock; the tests
 * read the state, the bag, the shown item and the store's journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::TaskPanel;
using State = game::TaskPanel::State;

game::Task MakeTask(const game::ItemData& needed, int count, const game::ItemData& reward, int paid) {
  game::Task task;
  task.neededItem = {&needed, count};
  task.reward = {&reward, paid};
  return task;
}

// A board beside a saved bag of 4 slots, as the scene authors it: the item view's parent, the
// held count, the cooldown bar, and the hooks the content binds (Give and Claim shown and hidden,
// the cooldown started from the claim). Three tasks: Wood x3 for Shell x2, Stone x5 for Berry x4,
// Berry x2 for Axe x10. Time moves in steps of 1/8 s, which single precision adds up exactly.
class BoardWorld {
 public:
  // Declared before tasks, whose initialiser takes the addresses of items inside world.
  GameWorld world;
  // Build hands the board pointers to these elements, so the vector must not grow or shrink once a
  // board exists.
  std::vector<game::Task> tasks = {MakeTask(world.items.wood, 3, world.items.shell, 2),
                                   MakeTask(world.items.stone, 5, world.items.berry, 4),
                                   MakeTask(world.items.berry, 2, world.items.axe, 10)};
  // Each counter belongs to one hook: a task shown on launch, a task started after a cooldown, and
  // an unpaid reward found on launch.
  int taskLoads = 0;
  int taskStarts = 0;
  int pendingLoads = 0;

  BoardWorld() { Build(); }

  // Sets up the board for the first launch and again after Restart. The fields and hooks are in
  // place before time moves, because the load hooks fire in that first step. The hooks capture
  // this, so a BoardWorld must not be copied or moved.
  void Build() {
    world.AddInventory(4, 4, true);
    engine::Scene& scene = world.Scene();
    engine::SceneObject& object = scene.CreateObject("TaskBoard");
    object.SetWorldPosition({3.0f, 4.0f, 0.0f});
    item_ = &scene.CreateObject("Item", &object);
    give_ = &scene.CreateObject("Give", &object);
    claim_ = &scene.CreateObject("Claim", &object);
    board_ = &object.Add<TaskPanel>();
    for (const game::Task& task : tasks) board_->tasks.push_back(&task);
    board_->itemUITemplate = engine::Template(std::make_shared<SlotViewSource>());
    board_->itemUITransform = item_;
    board_->heldText = &scene.CreateObject("Held", &object).Add<engine::UiText>();
    board_->bar = &scene.CreateObject("Bar", &object).Add<engine::UiImage>();
    board_->inventoryFullPopUp = Marker("HintBagFull");
    board_->onTaskLoad.Add([this] {
      ++taskLoads;
      Shows(true, false);
    });
    board_->onRewardPendingLoad.Add([this] {
      ++pendingLoads;
      Shows(false, true);
    });
    board_->onTaskStart.Add([this] {
      ++taskStarts;
      Shows(true, false);
    });
    board_->onTaskComplete.Add([this] { Shows(false, true); });
    // The claim hides both buttons, then starts the cooldown; WaitNewTask is called from this hook
    // and by nothing else here.
    board_->onRewardTake.Add([this] {
      Shows(false, false);
      board_->WaitNewTask();
    });
    Advance(0.125f);
  }
  void Restart() {
    world.Restart();
    // The counters are reset before Build, whose first step fires a load hook that must count for
    // the new launch.
    taskLoads = taskStarts = pendingLoads = 0;
    Build();
  }

  TaskPanel& Board() { return *board_; }
  game::Inventory& Bag() { return *game::Inventory::Instance; }
  engine::SceneObject& Bar() { return board_->bar->Object(); }
  bool GiveShown() const { return give_->IsShown(); }
  bool ClaimShown() const { return claim_->IsShown(); }
  std::string Held() const { return board_->heldText->text; }
  std::string Shown() const {
    const game::InventoryItemUI* view = board_->ShownItem();
    if (view == nullptr || !view->ContainedItem()) return "";
    return view->ContainedItem()->ItemData->Name + ":" + std::to_string(view->ContainedItem()->Count);
  }
  // More than one view would mean that the old item's view was left behind when the reward
  // replaced it.
  std::size_t ViewsUnderItem() const { return item_->ChildCount(); }
  void Advance(float seconds) {
    // Adding 0.5 rounds to the nearest whole step: 10.125 s gives 81.5, cut to 81 steps.
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) world.Scene().Tick(0.125f);
  }
  // Hands the current task's items over and claims its reward, with the bag holding just them.
  void Answer() {
    // The index names the asked task only while the board is Asking; in the cooldown it is already
    // the next one, and both board calls below would do nothing.
    const game::InventoryItem& needed =
        board_->tasks[static_cast<std::size_t>(board_->CurrentIndex())]->neededItem;
    Bag().ItemAdd(needed.ItemData, needed.Count);
    board_->CompleteTask();
    board_->ClaimReward();
  }

 private:
  void Shows(bool give, bool claim) {
    give_->SetShown(give);
    claim_->SetShown(claim);
  }

  TaskPanel* board_ = nullptr;
  engine::SceneObject* item_ = nullptr;
  engine::SceneObject* give_ = nullptr;
  engine::SceneObject* claim_ = nullptr;
};

TEST(TaskPanel, AFreshStartAsksForTheFirstTaskAndShowsWhatTheBagHoldsOfIt) {
  BoardWorld board;
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_EQ(board.Board().CurrentIndex(), 0);
  EXPECT_EQ(board.Board().CurrentTaskItem(), &board.world.items.wood);
  EXPECT_EQ(board.Shown(), "Wood:3");
  EXPECT_EQ(board.taskLoads, 1);
  EXPECT_TRUE(board.GiveShown());
  EXPECT_FALSE(board.ClaimShown());
  EXPECT_FALSE(board.Bar().IsShown());
  EXPECT_EQ(board.Held(), "0/3");
  board.Bag().ItemAdd(&board.world.items.wood, 2);
  EXPECT_EQ(board.Held(), "2/3");
  board.Bag().ItemAdd(&board.world.items.stone, 2);
  EXPECT_EQ(board.Held(), "2/3");
}

TEST(TaskPanel, TheListGoesRoundAndTheStoreHoldsTheTaskAfterEachClaimedOne) {
  BoardWorld board;
  // After the third claim 3 is stored, one past the last index, and the board reads it round to 0.
  const std::vector<int> stored = {1, 2, 3};
  const std::vector<int> asked = {1, 2, 0};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(i);
    board.Answer();
    EXPECT_EQ(board.world.store.GetInt("Task"), stored[i]);
    EXPECT_EQ(board.Board().GetState(), State::Cooldown);
    board.Advance(10.125f);
    EXPECT_EQ(board.Board().GetState(), State::Asking);
    EXPECT_EQ(board.Board().CurrentIndex(), asked[i]);
  }
  EXPECT_EQ(board.Board().CurrentTaskItem(), &board.world.items.wood);
  EXPECT_EQ(board.taskStarts, 3);
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 2);
  EXPECT_EQ(Total(board.Bag(), board.world.items.berry), 4);
  EXPECT_EQ(Total(board.Bag(), board.world.items.axe), 10);
}

TEST(TaskPanel, AHandOverTakesFromEveryStackAndTooFewItemsDoNothing) {
  BoardWorld board;
  board.Answer();
  board.Advance(10.125f);
  ASSERT_EQ(board.Board().CurrentTaskItem(), &board.world.items.stone);

  // Two stacks hold 3 + 1 = 4 stones, one short of 5, so nothing may be taken, not even in part.
  board.world.Lay(board.Bag(), {"Stone:3", "Shell:2", "Stone:1", ""});
  board.world.store.journal.clear();
  board.Board().CompleteTask();
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_EQ(Total(board.Bag(), board.world.items.stone), 4);
  EXPECT_TRUE(board.world.store.journal.empty());
  EXPECT_EQ(board.Shown(), "Stone:5");
  EXPECT_TRUE(board.GiveShown());

  board.Bag().ItemAdd(&board.world.items.stone, 1);
  board.Board().CompleteTask();
  EXPECT_EQ(board.Board().GetState(), State::RewardPending);
  EXPECT_EQ(Contents(board.Bag()), (Slots{"", "Shell:2", "", ""}));
  EXPECT_EQ(board.Board().CurrentTaskItem(), nullptr);
  EXPECT_EQ(board.Shown(), "Berry:4");
  EXPECT_EQ(board.ViewsUnderItem(), 1u);
  EXPECT_EQ(board.Held(), "");
  EXPECT_FALSE(board.GiveShown());
  EXPECT_TRUE(board.ClaimShown());
}

TEST(TaskPanel, HandOverAndClaimAreEachOneChangeOfTheStore) {
  BoardWorld board;
  board.Bag().ItemAdd(&board.world.items.wood, 3);
  board.world.store.journal.clear();
  board.Board().CompleteTask();
  // Handing over all 3 wood empties the bag, so its saved entry is deleted. The pending mark
  // belongs in the same batch: written apart, a stop in between could lose the wood without the
  // reward.
  EXPECT_EQ(board.world.store.journal,
            (std::vector<std::string>{"begin", "delete inv", "set TaskRewardPending=1", "end"}));

  board.world.store.journal.clear();
  board.Board().ClaimReward();
  // Payment, next index and cleared mark go together, so that a relaunch can neither pay twice nor
  // skip the reward.
  EXPECT_EQ(board.world.store.journal, (std::vector<std::string>{"begin", "set inv=2,Shell", "set Task=1",
                                                                 "set TaskRewardPending=0", "end"}));
}

TEST(TaskPanel, ARepeatedTapNeverHandsOverOrPaysTwiceAndNoButtonActsOutOfItsState) {
  BoardWorld board;
  board.Board().ClaimReward();
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 0);

  // Six wood would cover two hand-overs, so the 3 left show that the state stopped the second tap.
  board.Bag().ItemAdd(&board.world.items.wood, 6);
  board.Board().CompleteTask();
  board.Board().CompleteTask();
  EXPECT_EQ(Total(board.Bag(), board.world.items.wood), 3);

  board.Board().ClaimReward();
  board.Board().ClaimReward();
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 2);
  EXPECT_EQ(board.world.store.GetInt("Task"), 1);

  // During the cooldown the index already names the next task; neither button may answer it.
  board.Bag().ItemAdd(&board.world.items.stone, 5);
  board.Board().CompleteTask();
  board.Board().ClaimReward();
  EXPECT_EQ(Total(board.Bag(), board.world.items.stone), 5);
  EXPECT_EQ(Total(board.Bag(), board.world.items.berry), 0);
  EXPECT_EQ(board.Board().GetState(), State::Cooldown);
}

TEST(TaskPanel, TheCooldownBarFillsOverItsTimeAndHidesWhenTheNextTaskStarts) {
  BoardWorld board;
  board.Answer();
  board.Advance(0.125f);
  EXPECT_TRUE(board.Bar().IsShown());
  // The cooldown lasts 10 s: 0.125 / 10 = 0.0125 here, and 5 / 10 = 0.5 after the next advance.
  EXPECT_NEAR(board.Board().bar->fillAmount, 0.0125f, 1e-4f);
  board.Advance(4.875f);
  EXPECT_NEAR(board.Board().bar->fillAmount, 0.5f, 1e-4f);
  EXPECT_EQ(board.Board().GetState(), State::Cooldown);
  EXPECT_EQ(board.Board().CurrentTaskItem(), nullptr);
  EXPECT_EQ(board.Shown(), "Shell:2");
  // Now 9.875 s have passed, one step short; the next step completes the 10 s and starts the task.
  board.Advance(4.875f);
  EXPECT_EQ(board.Board().GetState(), State::Cooldown);
  board.Advance(0.125f);
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_FALSE(board.Bar().IsShown());
  EXPECT_EQ(board.Board().CurrentTaskItem(), &board.world.items.stone);
  EXPECT_EQ(board.Shown(), "Stone:5");
  EXPECT_TRUE(board.GiveShown());
}

TEST(TaskPanel, ARewardHandedOverBeforeARelaunchIsStillClaimableAndPaysOnce) {
  BoardWorld board;
  board.Bag().ItemAdd(&board.world.items.wood, 3);
  board.Board().CompleteTask();
  // The pending mark tells this launch that the wood was already given. The index still names the
  // first task, because it moves on at the claim.
  board.Restart();
  EXPECT_EQ(board.Board().GetState(), State::RewardPending);
  EXPECT_EQ(board.pendingLoads, 1);
  EXPECT_EQ(board.Board().CurrentTaskItem(), nullptr);
  EXPECT_EQ(board.Shown(), "Shell:2");
  EXPECT_FALSE(board.GiveShown());
  EXPECT_TRUE(board.ClaimShown());
  EXPECT_EQ(Total(board.Bag(), board.world.items.wood), 0);

  board.Board().ClaimReward();
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 2);
  board.Restart();
  EXPECT_EQ(board.pendingLoads, 0);
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_EQ(board.Board().CurrentTaskItem(), &board.world.items.stone);
  board.Board().ClaimReward();
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 2);
}

TEST(TaskPanel, ARelaunchOrAHiddenBoardDuringTheCooldownAsksForTheNextTaskAtOnce) {
  BoardWorld board;
  board.Answer();
  board.Advance(3.0f);
  board.Restart();
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_EQ(board.Board().CurrentIndex(), 1);
  EXPECT_FALSE(board.Bar().IsShown());

  board.Answer();
  board.Advance(3.0f);
  board.Board().Object().Hide();
  // Time does not count for a hidden board: 13 s have gone by since the claim, yet the state stays
  // Cooldown until Show ends it at once.
  board.Advance(10.0f);
  EXPECT_EQ(board.Board().GetState(), State::Cooldown);
  board.Board().Object().Show();
  EXPECT_EQ(board.Board().GetState(), State::Asking);
  EXPECT_EQ(board.Board().CurrentIndex(), 2);
  EXPECT_EQ(board.taskStarts, 1);
}

TEST(TaskPanel, ARewardThatDoesNotFitShowsTheHintAtTheBoardAndStaysClaimable) {
  BoardWorld board;
  board.Bag().ItemAdd(&board.world.items.wood, 3);
  board.Board().CompleteTask();
  // All 4 slots are taken and the shell stack has room for 1: 9 + 2 exceeds its limit of 10, while
  // 8 + 2 below fits exactly.
  board.world.Lay(board.Bag(), {"Stone:1", "Wood:1", "Berry:1", "Shell:9"});
  board.world.store.journal.clear();
  board.Board().ClaimReward();
  EXPECT_EQ(board.Board().GetState(), State::RewardPending);
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 9);
  EXPECT_TRUE(board.world.store.journal.empty());
  engine::SceneObject* hint = board.world.Scene().FindByName("HintBagFull(Clone)");
  ASSERT_NE(hint, nullptr);
  EXPECT_FLOAT_EQ(hint->WorldPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(hint->WorldPosition().y, 4.0f);

  board.world.Lay(board.Bag(), {"Stone:1", "Wood:1", "Berry:1", "Shell:8"});
  board.Board().ClaimReward();
  EXPECT_EQ(board.Board().GetState(), State::Cooldown);
  EXPECT_EQ(Total(board.Bag(), board.world.items.shell), 10);
}

// Whatever "Task" holds, the board asks for one of its tasks and stores the next one inside the
// list's reach, so a damaged value neither stops the board nor grows without end.
TEST(TaskPanel, AnyStoredTaskValueReadsAsATaskOfTheList) {
  // The put function sets the stored value, asked is the index the board should read from it,
  // storedAfterClaim is asked + 1, and reported says whether the log must name the key.
  struct Case {
    const char* what;
    std::function<void(engine::PrefsStore&)> put;
    int asked;
    int storedAfterClaim;
    bool reported;
  };
  // With three tasks the results match the value modulo 3, a negative remainder being lifted by 3:
  // -1 gives 2, the lowest int leaves -2 and gives 1, the highest leaves 1. A text reads as 0.
  // Negative numbers and text are reported, values past the end are not.
  const std::vector<Case> cases = {
      {"absent", [](engine::PrefsStore&) {}, 0, 1, false},
      {"the number of tasks, after the last one", [](engine::PrefsStore& s) { s.SetInt("Task", 3); }, 0, 1,
       false},
      {"past the list", [](engine::PrefsStore& s) { s.SetInt("Task", 4); }, 1, 2, false},
      {"negative", [](engine::PrefsStore& s) { s.SetInt("Task", -1); }, 2, 3, true},
      {"the lowest int", [](engine::PrefsStore& s) { s.SetInt("Task", std::numeric_limits<int>::min()); }, 1,
       2, true},
      {"the highest int", [](engine::PrefsStore& s) { s.SetInt("Task", std::numeric_limits<int>::max()); }, 1,
       2, false},
      {"a text", [](engine::PrefsStore& s) { s.SetText("Task", "two"); }, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardWorld board;
    c.put(board.world.store);
    engine::Log::Capture capture;
    board.Restart();
    EXPECT_EQ(board.Board().CurrentIndex(), c.asked);
    EXPECT_EQ(capture.Contains("\"Task\""), c.reported);
    board.Answer();
    EXPECT_EQ(board.world.store.GetInt("Task"), c.storedAfterClaim);
  }
}

TEST(TaskPanel, OnlyAPendingMarkOfExactlyOneBringsTheClaimBack) {
  // The value 1 is left out because the relaunch test above covers it; other numbers must not hand
  // out an unearned reward.
  for (const int mark : {0, 2, -1}) {
    SCOPED_TRACE(mark);
    BoardWorld board;
    board.world.store.SetInt("TaskRewardPending", mark);
    board.Restart();
    EXPECT_EQ(board.Board().GetState(), State::Asking);
  }
}

}  // namespace
}  // namespace game_test
