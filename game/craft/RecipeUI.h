#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/craft/Recipe.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

// One recipe as a row: its ingredients, an arrow, its products. The row's views belong to no
// container, so a tap on them moves nothing.
class RecipeUI : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> itemsParent;
  engine::Template arrow;
  engine::Template itemUI;
  const Recipe* recipe = nullptr;

  void DisplayRecipe(const Recipe* shown);

  static void Describe(engine::TypeBuilder<RecipeUI>& type);

 protected:
  // The entries of a bench's recipe list fill themselves from their authored recipe.
  void OnFirstActivated() override;

 private:
  void AddViews(const std::vector<InventoryItem>& entries);

  std::vector<engine::Handle<InventoryItemUI>> allItemUI_;
  engine::Handle<engine::SceneObject> arrowOnScene_;
};

}  // namespace game
