#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Vec3.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteView.h"
#include "game/craft/Bench.h"
#include "game/craft/Recipe.h"
#include "game/items/ItemData.h"

namespace game {

// Shows the garden's harvest in its bed: one plant per product waiting in the garden's output,
// of the crop its recipe grows, so ripe crops stand there until the player takes them, also
// straight after a launch (the garden takes up its saved recipe then, Bench).
class GardenGrow : public engine::Component {
 public:
  const Recipe* cornRecipe = nullptr;
  const Recipe* grassRecipe = nullptr;
  const ItemData* corn = nullptr;
  const ItemData* grass = nullptr;
  // Entry i is the look of the i-th plant; their count caps the plants shown.
  std::vector<engine::SpriteRef> cornSprites;
  std::vector<engine::SpriteRef> grassSprites;
  // One plant; a copy takes its sprite from the lists above.
  engine::Template plantTemplate;
  // The plants go under it.
  engine::Handle<engine::SceneObject> plantsTransform;
  // Where the i-th plant stands under plantsTransform; a plant past the list keeps the
  // template's own place.
  std::vector<engine::Vec2> plantSpots;
  engine::Handle<Bench> garden;
  // The plants standing now.
  std::vector<engine::Handle<engine::SpriteView>> plants;

  // Replaces the plants by those of the products waiting now.
  void Grow();

  static void Describe(engine::TypeBuilder<GardenGrow>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void Plant(const ItemData* crop, const std::vector<engine::SpriteRef>& sprites);
};

}  // namespace game
