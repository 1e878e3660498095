#include "game/craft/RecipeCrafter.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"

namespace game {

void RecipeCrafter::OnFirstActivated() {
  if (!inputItemContainer) inputItemContainer = Inventory::Instance.Get();
  if (!outputItemContainer) outputItemContainer = Inventory::Instance.Get();
}

bool RecipeCrafter::CanCraftRecipe() {
  if (recipe == nullptr || !inputItemContainer || !outputItemContainer) return false;
  // An entry without an item is a fault the content check names; here it only blocks the craft.
  for (const auto* entries : {&recipe->InputItems, &recipe->OutputItems})
    for (const InventoryItem& entry : *entries)
      if (entry.ItemData == nullptr) return false;
  for (const InventoryItem& entry : recipe->InputItems)
    if (!inputItemContainer->IsCanItemTake(entry.ItemData, entry.Count)) return false;
  if (recipe->OutputItems.size() == 1) {
    const InventoryItem& product = recipe->OutputItems.front();
    return outputItemContainer->IsCanItemAdd(product.ItemData, product.Count);
  }
  // An empty product list comes this way too. Room is judged while the ingredients are still in
  // place, so when both containers are one, the space they would free is not counted.
  return outputItemContainer->IsCanItemsAdd(recipe->OutputItems);
}

bool RecipeCrafter::CraftRecipe() {
  if (recipe == nullptr) return false;
  // The batch lives until the function returns, so it spans the check, the takes, the adds and
  // whatever the onCraft actions store.
  const engine::PrefsStore::Batch craft = GetScene().Prefs().BeginBatch();
  if (!CanCraftRecipe()) return false;
  for (const InventoryItem& entry : recipe->InputItems)
    inputItemContainer->ItemTake(entry.ItemData, entry.Count);
  for (const InventoryItem& entry : recipe->OutputItems)
    outputItemContainer->ItemAdd(entry.ItemData, entry.Count);
  // Runs after the last add, so the actions find the products already in place.
  onCraft.Invoke();
  return true;
}

void RecipeCrafter::Describe(engine::TypeBuilder<RecipeCrafter>& type) {
  type.Field("inputItemContainer", &RecipeCrafter::inputItemContainer)
      .Field("outputItemContainer", &RecipeCrafter::outputItemContainer)
      .Field("onCraft", &RecipeCrafter::onCraft)
      .Field("recipe", &RecipeCrafter::recipe)
      .Operation("CraftRecipe", &RecipeCrafter::Craft);
}

}  // namespace game
