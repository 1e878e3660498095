/*
 * Shows one bench at a time: its recipe rows, the chosen recipe's item cells and the progress of
 * the current craft. SetWindow binds the panel to a bench and moves the onItemsChange subscription
 * along with it. A choice passes through SetRecipe to the bench, and the bench's change event
 * rebuilds the cells. Bar and timer are instead read from the bench in every LateUpdate. bench_
 * can be empty, so it is tested before use.
 */
#include "game/craft/CraftBuildingPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/items/Timer.h"
#include "game/tasks/TaskPanel.h"

namespace game {

namespace {

// Whole seconds still to wait, counting a started second as a whole one, as a countdown reads.
int SecondsShown(float secondsLeft) {
  // The negated test also catches NaN, which fails every ordered comparison.
  if (!(secondsLeft >= 0.0f)) return 0;
  // Huge values are caught before the cast, which is undefined for a float outside the range of
  // int.
  if (secondsLeft >= static_cast<float>(std::numeric_limits<int>::max() - 1))
    return std::numeric_limits<int>::max();
  // The cast drops the fraction, so 4.2 seconds left reads 5 and 0.3 reads 1.
  return static_cast<int>(secondsLeft) + 1;
}

}  // namespace

void CraftBuildingPanel::SetWindow(Bench* shownBench) {
  // The old bench must be left before bench_ is overwritten; afterwards the panel no longer knows
  // whose event to leave, and that bench would go on rebuilding the cells.
  if (bench_) bench_->onItemsChange.Remove(this, &CraftBuildingPanel::SpawnCraftButtons);
  bench_ = shownBench;
  ClearCraftButtons();
  if (shownBench == nullptr) return;
  shownBench->onItemsChange.Add(this, &CraftBuildingPanel::SpawnCraftButtons);
  // SetWindow can run many times for one panel, so the flag limits this static event to one
  // subscription.
  if (!watchesTasks_) TaskPanel::OnTaskItemChange.Add(this, &CraftBuildingPanel::AttentionMarkCheck);
  watchesTasks_ = true;
  ShowBenchRecipes(*shownBench);
  // The bench's own choice wins, then the first row's recipe, then the first one the bench lists.
  // The rows were filled just above, so the first row already matches a bench that has a list.
  const Recipe* recipe = shownBench->currentRecipe;
  if (recipe == nullptr && !recipes.empty() && recipes.front()) recipe = recipes.front()->recipe;
  if (recipe == nullptr && !shownBench->recipes.empty()) recipe = shownBench->recipes.front();
  SetRecipe(recipe);
  AttentionMarkCheck();
  UpdateCraftUI();
}

void CraftBuildingPanel::ShowBenchRecipes(const Bench& shownBench) {
  // A bench that lists no recipes of its own keeps the rows as the window authored them.
  if (shownBench.recipes.empty()) return;
  // Recipes beyond the last row get no place in the loop below: with 3 rows and 5 recipes, the
  // last 2 are not shown.
  if (shownBench.recipes.size() > recipes.size())
    engine::Log::Error("the window '" + Object().Path() + "' has " + std::to_string(recipes.size()) +
                       " recipe rows but '" + shownBench.Object().Path() + "' offers " +
                       std::to_string(shownBench.recipes.size()) + " recipes");
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    RecipeUI* row = recipes[i].Get();
    if (row == nullptr) continue;
    // Rows past the end of the bench's list get null, which clears and hides them.
    const Recipe* offered = i < shownBench.recipes.size() ? shownBench.recipes[i] : nullptr;
    if (row->recipe != offered) row->DisplayRecipe(offered);
    row->Object().SetShown(offered != nullptr);
  }
}

void CraftBuildingPanel::SetRecipe(const Recipe* recipe) {
  Bench* bench = bench_.Get();
  if (bench == nullptr || recipe == nullptr) return;
  if (currentRecipeUI) currentRecipeUI->DisplayRecipe(recipe);
  // The bench must hold the new recipe first, because SortRecipes and SpawnCraftButtons read it
  // from there.
  bench->SetRecipe(recipe);
  SortRecipes();
  SpawnCraftButtons();
  // Choosing an entry closes the list.
  if (recipesParent) recipesParent->Hide();
  AttentionMarkCheck();
  OnRecipeChange.Raise();
}

void CraftBuildingPanel::SetRecipeOf(engine::SceneObject* entry) {
  const RecipeUI* row = entry != nullptr ? entry->Get<RecipeUI>() : nullptr;
  if (row != nullptr) SetRecipe(row->recipe);
}

void CraftBuildingPanel::SortRecipes() {
  const Recipe* current = bench_ ? bench_->currentRecipe : nullptr;
  // The first pass restores the list's order and the second pulls the chosen row to the front: A,
  // B, C with C chosen becomes C, A, B. Without the first pass, rows chosen earlier would stay out
  // of place.
  for (std::size_t i = 0; i < recipes.size(); ++i)
    if (recipes[i]) recipes[i]->Object().SetSiblingIndex(static_cast<int>(i));
  for (const engine::Handle<RecipeUI>& entry : recipes)
    if (entry && current != nullptr && entry->recipe == current) entry->Object().SetSiblingIndex(0);
}

void CraftBuildingPanel::InstaCraft() {
  if (bench_) bench_->InstaCraft();
}

void CraftBuildingPanel::FinishNow() {
  if (!bench_ || !finishNowButton) return;
  // Index 0 is a real reward, so only negative values are refused.
  if (bench_->finishNowReward < 0) {
    engine::Log::Error("the bench '" + bench_->Object().Path() + "' offers no finish-now reward");
    return;
  }
  finishNowButton->ShowReward(bench_->finishNowReward);
}

void CraftBuildingPanel::SpawnCraftButtons() {
  // Building starts from nothing, so repeated calls still leave a single set of cells.
  ClearCraftButtons();
  const Bench* bench = bench_.Get();
  const Recipe* recipe = bench != nullptr ? bench->currentRecipe : nullptr;
  if (recipe == nullptr || !inputRecipeParent || !outputRecipeParent) return;
  for (const InventoryItem& entry : recipe->InputItems) AddCell(entry.ItemData, true);
  if (arrow.IsSet()) arrowOnScene_ = arrow.Instantiate(*inputRecipeParent);
  for (const InventoryItem& entry : recipe->OutputItems) AddCell(entry.ItemData, false);
}

void CraftBuildingPanel::ClearCraftButtons() {
  for (const engine::Handle<CraftItemButton>& cell : allCraftButtons_)
    if (cell) GetScene().Destroy(cell->Object());
  allCraftButtons_.clear();
  if (arrowOnScene_) GetScene().Destroy(*arrowOnScene_);
  arrowOnScene_ = nullptr;
}

void CraftBuildingPanel::AddCell(const ItemData* item, bool isInput) {
  if (!craftItemButtonPref.IsSet()) return;
  // The parents are dereferenced untested here; SpawnCraftButtons, the caller, has checked both.
  engine::SceneObject* copy =
      craftItemButtonPref.Instantiate(isInput ? *inputRecipeParent : *outputRecipeParent);
  CraftItemButton* cell = copy != nullptr ? copy->Get<CraftItemButton>() : nullptr;
  if (cell == nullptr) return;
  if (isInput)
    cell->SetInputItem(bench_.Get(), item, true);
  else
    cell->SetOutputItem(bench_.Get(), item, false);
  allCraftButtons_.emplace_back(cell);
}

void CraftBuildingPanel::AttentionMarkCheck() {
  if (!attentionMark) return;
  // Without a task panel or a wanted item this is null, makesWanted is then false for every
  // recipe, and the mark stays hidden.
  const ItemData* wanted = TaskPanel::Instance != nullptr ? TaskPanel::Instance->CurrentTaskItem() : nullptr;
  const auto makesWanted = [wanted](const Recipe* recipe) {
    return wanted != nullptr && recipe != nullptr &&
           std::any_of(recipe->OutputItems.begin(), recipe->OutputItems.end(),
                       [wanted](const InventoryItem& product) { return product.ItemData == wanted; });
  };
  // Only the rows this bench shows count: a shorter list leaves the window's other rows hidden.
  const bool listed = std::any_of(recipes.begin(), recipes.end(), [&](const engine::Handle<RecipeUI>& row) {
    return row && row->Object().IsShown() && makesWanted(row->recipe);
  });
  const Recipe* chosen = bench_ ? bench_->currentRecipe : nullptr;
  // The mark hints at a shown recipe that would serve the task, and goes away once the chosen
  // recipe makes the wanted item.
  attentionMark->SetShown(listed && !makesWanted(chosen));
}

void CraftBuildingPanel::LateUpdate() { UpdateCraftUI(); }

void CraftBuildingPanel::UpdateCraftUI() {
  const Bench* bench = bench_.Get();
  const bool crafting = bench != nullptr && bench->isCrafting;
  if (bar) {
    // The bar's parent is switched, so whatever else it holds appears and disappears with the bar.
    if (engine::SceneObject* holder = bar->Object().Parent()) holder->SetShown(crafting);
    bar->SetFillAmount(crafting ? bench->Progress() : 0.0f);
  }
  if (timerText) {
    timerText->Object().SetShown(crafting);
    // An idle bench passes 0 directly, because SecondsShown would turn 0 seconds into 1.
    timerText->SetText(Timer::TimerText(crafting ? SecondsShown(bench->SecondsLeft()) : 0));
  }
  if (completeButton) completeButton->SetShown(crafting);
}

void CraftBuildingPanel::OnDestroyed() {
  if (bench_) bench_->onItemsChange.Remove(this, &CraftBuildingPanel::SpawnCraftButtons);
  // The static event outlives this panel, so a subscription left behind would point to a destroyed
  // object.
  if (watchesTasks_) TaskPanel::OnTaskItemChange.Remove(this, &CraftBuildingPanel::AttentionMarkCheck);
}

void CraftBuildingPanel::Describe(engine::TypeBuilder<CraftBuildingPanel>& type) {
  type.Field("recipesParent", &CraftBuildingPanel::recipesParent)
      .Field("currentRecipeUI", &CraftBuildingPanel::currentRecipeUI)
      .Field("craftItemButtonPref", &CraftBuildingPanel::craftItemButtonPref)
      .Field("arrow", &CraftBuildingPanel::arrow)
      .Field("inputRecipeParent", &CraftBuildingPanel::inputRecipeParent)
      .Field("outputRecipeParent", &CraftBuildingPanel::outputRecipeParent)
      .Field("recipes", &CraftBuildingPanel::recipes)
      .Field("bar", &CraftBuildingPanel::bar)
      .Field("timerText", &CraftBuildingPanel::timerText)
      .Field("attentionMark", &CraftBuildingPanel::attentionMark)
      .Field("completeButton", &CraftBuildingPanel::completeButton)
      .Field("finishNowButton", &CraftBuildingPanel::finishNowButton)
      .Operation("SetRecipeOf", &CraftBuildingPanel::SetRecipeOf)
      .Operation("SortRecipes", &CraftBuildingPanel::SortRecipes)
      .Operation("InstaCraft", &CraftBuildingPanel::InstaCraft)
      .Operation("FinishNow", &CraftBuildingPanel::FinishNow);
}

}  // namespace game
