#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/interact/Building.h"
#include "game/items/ItemContainer.h"
#include "game/windows/WindowSubject.h"

namespace game {

// A production building: while its input holds every ingredient of the recipe and its main
// product's stack is not full, it waits the recipe's time, crafts once and starts the next item.
// It runs in the world whether or not its window is open. Choosing a recipe or a change of its
// contents sets it going, and so does a launch: the bench takes up the recipe it was left on
// (kept in the store beside its input) and goes on with what its saved containers hold. The item
// in the making starts over, and nothing is made for the time the game was closed.
//
// States: idle (no routine), making an item (the routine waits), item just completed (the
// routine crafts and looks whether to go on).
class Bench : public Building, public WindowSubject {
 public:
  // The bench's crafter; its containers must be inputItems and outputItems.
  engine::Handle<RecipeCrafter> recipeCrafter;
  // The ingredient slots; saved, so that ingredients survive a restart.
  engine::Handle<ItemContainer> inputItems;
  // The product slots; saved likewise.
  engine::Handle<ItemContainer> outputItems;
  // Optional. Plays "Craft" while producing and "New State" when production stops.
  engine::Handle<engine::AnimationPlayer> craftAnimator;
  // Played after each craft that took place; unset plays nothing.
  engine::SoundClip craftSound;
  // The recipes the bench offers, in the order its window lists them; the first is the default.
  std::vector<const Recipe*> recipes;
  // The reward (an index into RewardController's rewards) that finishes this bench's work at once
  // after an advert; -1, the default, offers none.
  int finishNowReward = -1;
  // The recipe to start on when none was chosen before; unset means the first one offered. The
  // bench's chosen recipe afterwards; it is saved when the bench's input is.
  const Recipe* currentRecipe = nullptr;
  // The contents or the recipe changed.
  engine::Event<> onItemsChange;
  // Items of this definition went in or out, or were made.
  engine::Event<const ItemData*> ItemDataChange;

  // Production speed of every bench: 2 during a boost, 1 otherwise. Read when an item's wait
  // begins; a value of 0 or below counts as 1.
  static inline engine::SceneStatic<float> ProductionSpeed{1.0f};

  // Game time the current production segment started; seconds.
  float startTime = 0.0f;
  // Progress of the current item made before this segment, in recipe seconds (seconds at normal
  // speed), so that time spent during a boost counts double; 0 for a fresh item.
  float addedTime = 0.0f;
  // Game time the current item is really due.
  float endTime = 0.0f;
  // The whole item's duration at the speed its segment started with; for display.
  float timeToCraft = 0.0f;
  // Production is running.
  bool isCrafting = false;

  // Chooses the recipe. Another recipe than the one in force drops the item in the making,
  // starts the new one from zero and is saved; the same recipe again leaves the item and its
  // progress as they are. Either way the bench then looks whether it can produce.
  void SetRecipe(const Recipe* recipe);
  // For the tap until a window chooses: the chosen recipe again, or the first one offered.
  void ChooseRecipe();
  // Moves the player's largest stack of the item, as much as the bench's stack can still hold.
  void AddItems(const ItemData* itemData);
  // Moves as much as fits of one of the inventory's own stacks.
  void AddItemsFromSlot(const Stack& item);
  // Whether the input's largest stack of the item has reached its maxStack.
  bool IsInputItemMax(const ItemData* itemData);
  // Whether the main product's largest stack has reached its maxStack; never for no products.
  bool IsOutputItemsMax();
  // Moves the output's, or the input's, largest stack of the item into the inventory when the
  // inventory can take it whole.
  void TakeItems(const ItemData* itemData);
  void TakeInputItems(const ItemData* itemData);
  // Crafts at once everything that can be crafted now.
  void InstaCraft();

  // The current item's progress for a bar, 0..1.
  float Progress() const;
  // Seconds of game time until the current item is due; never below 0.
  float SecondsLeft() const;
  bool IsRunnable();

  // Shows this bench in the window's BenchView, its CraftBuildingPanel.
  void ShowIn(engine::SceneObject& window) override;

  static void Describe(engine::TypeBuilder<Bench>& type);

 protected:
  // Subscribes to its own change event and starts the launch's resume.
  void OnFirstActivated() override;
  // The routine has ended with the object; the item keeps its progress.
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  enum class Phase { Idle, Making, Completed };

  const Recipe* CraftedRecipe() const { return recipeCrafter ? recipeCrafter->recipe : nullptr; }
  bool InputItemsCheck();
  void ProduceCheck();
  void StartCraft();
  void StopCraft();
  // Adds the time of the segment under way to addedTime.
  void KeepProgress();
  // Moves the container's largest stack of the item into the inventory.
  void TakeOut(ItemContainer& from, const ItemData* itemData);
  void PlayCraftState(const char* state);
  engine::Routine CraftProcess();
  // One frame after the first activation, when the containers (the bench's children, activated
  // after it) have read their stacks: takes up the saved recipe and looks whether to produce.
  engine::Routine ResumeAtLaunch();
  // The recipe saved for this bench when it is one the bench offers; none otherwise.
  const Recipe* SavedRecipe() const;
  // The key the chosen recipe is saved under; empty when the input is not saved.
  std::string RecipeKey() const;

  engine::RoutineHandle craftRoutine;
  Phase phase_ = Phase::Idle;
  // The speed in force when the current segment started.
  float segmentSpeed_ = 1.0f;
};

}  // namespace game
