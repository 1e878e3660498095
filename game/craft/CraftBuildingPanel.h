#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/craft/Bench.h"
#include "game/craft/BenchView.h"
#include "game/craft/CraftItemButton.h"
#include "game/craft/RecipeUI.h"
#include "game/rewards/RewardCallButton.h"

namespace game {

// The bench window: the chosen recipe, one cell per ingredient and product with what the bench
// holds, the progress of the item in the making and the list of the bench's recipes. Each opening
// is a fresh copy given its bench by SetWindow; the bench goes on producing after it closes.
class CraftBuildingPanel : public engine::Component, public BenchView {
 public:
  // The drop-down list of recipes, hidden except while the player browses it.
  engine::Handle<engine::SceneObject> recipesParent;
  engine::Handle<RecipeUI> currentRecipeUI;
  engine::Template craftItemButtonPref;
  engine::Template arrow;
  engine::Handle<engine::SceneObject> inputRecipeParent;
  engine::Handle<engine::SceneObject> outputRecipeParent;
  // The list entries, one per recipe this bench offers, in the authored order.
  std::vector<engine::Handle<RecipeUI>> recipes;
  // The bar's parent is shown only while the bench produces.
  engine::Handle<engine::UiImage> bar;
  engine::Handle<engine::UiText> timerText;
  // Tells that another recipe of this bench makes the item the current task asks for.
  engine::Handle<engine::SceneObject> attentionMark;
  engine::Handle<engine::SceneObject> completeButton;
  // Asks for the advert that pays the bench's finish-now reward.
  engine::Handle<RewardCallButton> finishNowButton;

  // A recipe was set in a bench window.
  static inline engine::SceneEvent<> OnRecipeChange;

  // The bench's own recipe, or the first listed one for a bench that has none yet.
  void SetWindow(Bench* shownBench);
  void ShowBench(Bench& bench) override { SetWindow(&bench); }
  void SetRecipe(const Recipe* recipe);
  // The click of a list entry: the entry object's recipe.
  void SetRecipeOf(engine::SceneObject* entry);
  // The chosen recipe heads the list; the others keep their authored order.
  void SortRecipes();
  // The complete button: the bench finishes what it can at once.
  void InstaCraft();
  // The finish-now button: the shown bench's own reward, through an advert.
  void FinishNow();

  Bench* GetBench() const { return bench_.Get(); }
  const std::vector<engine::Handle<CraftItemButton>>& InputCraftButtons() const { return allCraftButtons_; }

  static void Describe(engine::TypeBuilder<CraftBuildingPanel>& type);

 protected:
  // After the routines, so that a bench that stops this frame loses its bar this frame.
  void LateUpdate() override;
  void OnDestroyed() override;

 private:
  // Every change of the bench rebuilds the cells, so that they show what it holds now.
  void SpawnCraftButtons();
  void ClearCraftButtons();
  void AddCell(const ItemData* item, bool isInput);
  // Shows the mark when a recipe of this bench other than the chosen one makes what the board's
  // current task asks for.
  void AttentionMarkCheck();
  void UpdateCraftUI();
  // One window serves every bench: its rows take the bench's recipes in order, and the rows a
  // bench with a shorter list leaves over stay hidden.
  void ShowBenchRecipes(const Bench& shownBench);

  engine::Handle<Bench> bench_;
  std::vector<engine::Handle<CraftItemButton>> allCraftButtons_;
  engine::Handle<engine::SceneObject> arrowOnScene_;
  // Subscribed to the board's request changes from the first SetWindow until destroyed.
  bool watchesTasks_ = false;
};

}  // namespace game
