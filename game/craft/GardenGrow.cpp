#include "game/craft/GardenGrow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void GardenGrow::OnFirstActivated() {
  if (!garden) return;
  garden->onItemsChange.Add(this, &GardenGrow::Grow);
  // A garden that took up its recipe before this display listened shows its crops all the same.
  Grow();
}

void GardenGrow::OnDestroyed() {
  if (garden) garden->onItemsChange.Remove(this, &GardenGrow::Grow);
}

void GardenGrow::Grow() {
  for (const auto& plant : plants)
    if (plant) GetScene().Destroy(plant->Object());
  // Cleared before the garden is tested, so a bed without a garden ends up empty.
  plants.clear();
  if (!garden) return;
  // Recipes are matched by pointer. The null test keeps an unset cornRecipe from matching a bench
  // that has no recipe.
  if (cornRecipe != nullptr && garden->currentRecipe == cornRecipe) {
    Plant(corn, cornSprites);
  } else if (grassRecipe != nullptr && garden->currentRecipe == grassRecipe) {
    Plant(grass, grassSprites);
  }
}

// Reads garden without testing it, so the caller must have done so, as Grow does.
void GardenGrow::Plant(const ItemData* crop, const std::vector<engine::SpriteRef>& sprites) {
  engine::SceneObject* parent = plantsTransform.Get();
  if (crop == nullptr || parent == nullptr || !garden->outputItems) return;
  ItemContainer& output = *garden->outputItems;
  if (!output.IsCanItemTake(crop, 1)) return;
  const int waiting = output.ItemTakeMaxStack(crop, false).Count;
  // With 7 waiting and 4 sprites 4 plants stand; with 2 waiting, 2. An empty sprite list shows
  // none.
  const int shown = std::min(waiting, static_cast<int>(sprites.size()));
  for (int i = 0; i < shown; ++i) {
    engine::SceneObject* copy = plantTemplate.Instantiate(*parent);
    auto* view = copy ? copy->Get<engine::SpriteView>() : nullptr;
    if (view == nullptr) {
      engine::Log::Error("garden plant template \"" + plantTemplate.Name() + "\" has no SpriteView");
      // This copy is not in plants yet, so no later Grow would remove it. The loop stops because
      // further copies of the same template would fail alike.
      if (copy) GetScene().Destroy(*copy);
      return;
    }
    const auto index = static_cast<std::size_t>(i);
    view->SetSprite(sprites[index]);
    if (index < plantSpots.size()) {
      // The spot sets x and y only; the copy keeps its own z.
      const engine::Vec3 place = copy->LocalPosition();
      copy->SetLocalPosition({plantSpots[index].x, plantSpots[index].y, place.z});
    }
    plants.emplace_back(view);
  }
}

void GardenGrow::Describe(engine::TypeBuilder<GardenGrow>& type) {
  type.Field("cornRecipe", &GardenGrow::cornRecipe)
      .Field("grassRecipe", &GardenGrow::grassRecipe)
      .Field("corn", &GardenGrow::corn)
      .Field("grass", &GardenGrow::grass)
      .Field("cornSprites", &GardenGrow::cornSprites)
      .Field("grassSprites", &GardenGrow::grassSprites)
      .Field("plantTemplate", &GardenGrow::plantTemplate)
      .Field("plantsTransform", &GardenGrow::plantsTransform)
      .Field("plantSpots", &GardenGrow::plantSpots, engine::Bounds{-100, 100})
      .Field("garden", &GardenGrow::garden);
}

}  // namespace game
