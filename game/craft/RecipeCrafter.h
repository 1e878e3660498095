#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/craft/Recipe.h"
#include "game/items/ItemContainer.h"

namespace game {

// Carries out one craft of its recipe at once: takes the ingredients from one container and puts
// the products into another. Left unset, either container is the player's inventory.
class RecipeCrafter : public engine::Component {
 public:
  // Where ingredients come from; unset when first activated: the inventory.
  engine::Handle<ItemContainer> inputItemContainer;
  // Where products go; unset when first activated: the inventory.
  engine::Handle<ItemContainer> outputItemContainer;
  // Invoked after each craft that took place.
  engine::ActionList onCraft;
  // The current recipe; unset crafts nothing. Not saved.
  const Recipe* recipe = nullptr;

  void SetRecipe(const Recipe* chosen) { recipe = chosen; }
  // Whether every ingredient is there and every product fits. Several products are tried
  // together, since products that each fit alone may not fit side by side and one of them would
  // be lost. Needs a recipe and both containers.
  bool CanCraftRecipe();
  // One craft when it can be made now, otherwise nothing; answers whether it crafted. The takes
  // and adds are one change of the store, so a kill never keeps ingredients gone and no product.
  bool CraftRecipe();
  // For action lists.
  void Craft() { CraftRecipe(); }

  static void Describe(engine::TypeBuilder<RecipeCrafter>& type);

 protected:
  // Runs when the inventory already exists (it registers when created).
  void OnFirstActivated() override;
};

}  // namespace game
