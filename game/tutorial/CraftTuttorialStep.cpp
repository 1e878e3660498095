#include "game/tutorial/CraftTuttorialStep.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiButton.h"
#include "game/craft/RecipeListScroll.h"

namespace game {

void CraftTuttorialStep::OnFirstActivated() {
  CraftBuildingPanel::OnRecipeChange.Add(this, &CraftTuttorialStep::CheckCraftPanel);
}

void CraftTuttorialStep::OnDestroyed() {
  // The event belongs to the panel class and can outlive this step, so the entry must go before
  // the step does.
  CraftBuildingPanel::OnRecipeChange.Remove(this, &CraftTuttorialStep::CheckCraftPanel);
}

void CraftTuttorialStep::CheckCraftPanel() {
  if (Object().IsActiveInScene()) StartRoutine(CheckPanelTimer());
}

engine::Routine CraftTuttorialStep::CheckPanelTimer() {
  co_await engine::NextFrame();
  // The window may have closed within the frame: then there is nothing to point into.
  bp_ = GetScene().FindFirstActive<CraftBuildingPanel>();
  if (!bp_) co_return;
  const RecipeUI* current = bp_->currentRecipeUI.Get();
  if (current != nullptr && current->recipe == neededRecipe) {
    const auto& cells = bp_->InputCraftButtons();
    if (cells.empty() || !cells.front()) co_return;
    PointAt(cells.front()->Object());
    StartRoutine(CraftWait(bp_->GetBench()));
    co_return;
  }
  // Reached when another recipe or none is shown. The opener is found by its path, so renaming an
  // object on that path ends the look without moving the pointer.
  engine::SceneObject* opener = bp_->Object().Find("Panel/DropDownOpen");
  if (opener == nullptr) co_return;
  PointAt(*opener);
  if (auto* button = opener->Get<engine::UiButton>())
    button->onClick.Add([step = engine::Handle<CraftTuttorialStep>(this)] {
      if (step) step->CheckRecipesUI();
    });
}

void CraftTuttorialStep::CheckRecipesUI() {
  DeletePointer();
  if (!bp_) return;
  for (const engine::Handle<RecipeUI>& entry : bp_->recipes) {
    if (!entry) continue;
    if (auto* button = entry->Object().Get<engine::UiButton>())
      button->onClick.Add([step = engine::Handle<CraftTuttorialStep>(this)] {
        if (step) step->CheckCraftPanel();
      });
    if (entry->recipe != neededRecipe) continue;
    const engine::SceneObject* list = entry->Object().Parent();
    if (auto* scroll = list != nullptr ? list->Get<RecipeListScroll>() : nullptr) scroll->ScrollTo(*entry);
    PointAt(entry->Object());
  }
}

// The handle is taken by value because the routine lives on across frames; if the bench goes
// first, the routine ends without passing the step.
engine::Routine CraftTuttorialStep::CraftWait(engine::Handle<Bench> bench) {
  while (bench && !bench->isCrafting) co_await engine::NextFrame();
  if (!bench) co_return;
  if (pointerTriggerOnScene) pointerTriggerOnScene->StepPass();
  DeletePointer();
  Object().Hide();
}

void CraftTuttorialStep::PointAt(engine::SceneObject& target) {
  DeletePointer();
  pointerOnScene_ = pointer.Instantiate(target);
}

void CraftTuttorialStep::DeletePointer() {
  if (pointerOnScene_) GetScene().Destroy(*pointerOnScene_);
  pointerOnScene_ = nullptr;
}

void CraftTuttorialStep::Describe(engine::TypeBuilder<CraftTuttorialStep>& type) {
  type.Field("neededRecipe", &CraftTuttorialStep::neededRecipe)
      .Field("pointer", &CraftTuttorialStep::pointer)
      .Field("pointerTriggerOnScene", &CraftTuttorialStep::pointerTriggerOnScene)
      .Operation("CheckCraftPanel", &CraftTuttorialStep::CheckCraftPanel);
}

}  // namespace game
