/*
 * Draws a recipe as a row under itemsParent: ingredients, arrow, products. DisplayRecipe removes
 * the former row through the handles kept in allItemUI_ and arrowOnScene_, then calls AddViews
 * once for each side, and the order of these calls sets the order of creation.
 */
#include "game/craft/RecipeUI.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void RecipeUI::DisplayRecipe(const Recipe* shown) {
  recipe = shown;
  for (const engine::Handle<InventoryItemUI>& view : allItemUI_)
    if (view) GetScene().Destroy(view->Object());
  allItemUI_.clear();
  if (arrowOnScene_) GetScene().Destroy(*arrowOnScene_);
  arrowOnScene_ = nullptr;
  // Tested after the clearing, so a null recipe leaves an empty row.
  if (recipe == nullptr || !itemsParent) return;
  AddViews(recipe->InputItems);
  if (arrow.IsSet()) arrowOnScene_ = arrow.Instantiate(*itemsParent);
  AddViews(recipe->OutputItems);
}

void RecipeUI::AddViews(const std::vector<InventoryItem>& entries) {
  if (!itemUI.IsSet()) return;
  for (const InventoryItem& entry : entries) {
    engine::SceneObject* copy = itemUI.Instantiate(*itemsParent);
    InventoryItemUI* view = copy != nullptr ? copy->Get<InventoryItemUI>() : nullptr;
    if (view == nullptr) continue;
    // An entry without an item still gets its view, just with nothing set on it. Otherwise the
    // view receives a new stack with the entry's item and count, never the shared recipe's own
    // entry.
    if (entry.ItemData != nullptr)
      view->SetItem(std::make_shared<InventoryItem>(entry.ItemData, entry.Count));
    allItemUI_.emplace_back(view);
  }
}

void RecipeUI::OnFirstActivated() {
  // Draws a recipe given through the field. One already displayed is drawn anew, without doubling,
  // since DisplayRecipe clears first.
  if (recipe != nullptr) DisplayRecipe(recipe);
}

void RecipeUI::Describe(engine::TypeBuilder<RecipeUI>& type) {
  type.Field("itemsParent", &RecipeUI::itemsParent)
      .Field("arrow", &RecipeUI::arrow)
      .Field("itemUI", &RecipeUI::itemUI)
      .Field("recipe", &RecipeUI::recipe);
}

}  // namespace game
