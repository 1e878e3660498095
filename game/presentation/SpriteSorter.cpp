/*
 * Derives a sprite's sorting order from its object's height on each late update, or once before
 * removing itself when runOnlyOnce is set.
 */
#include "game/presentation/SpriteSorter.h"

#include "engine/core/Convert.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void SpriteSorter::OnFirstActivated() {
  if (!rendererOnObject) rendererOnObject = Object().Get<engine::SpriteView>();
}

void SpriteSorter::LateUpdate() {
  if (rendererOnObject) {
    // The whole sum is truncated, in single precision: 100 + (-18.5) gives 81, not 82.
    const float height = Object().WorldPosition().y;
    // With base 50000 and offset 0, height 2.5 gives 49975 and height -2.5 gives 50025, so the
    // lower sprite has the larger order.
    rendererOnObject->sortingOrder =
        engine::TruncateToInt(static_cast<float>(sortingOrderBase) + (height - offset) * -10.0f);
  }
  // This also happens when no sprite was found, so one assigned later would not be sorted.
  if (runOnlyOnce) GetScene().Destroy(*this);
}

void SpriteSorter::Describe(engine::TypeBuilder<SpriteSorter>& type) {
  type.Field("sortingOrderBase", &SpriteSorter::sortingOrderBase)
      .Field("offset", &SpriteSorter::offset)
      .Field("runOnlyOnce", &SpriteSorter::runOnlyOnce)
      .Field("rendererOnObject", &SpriteSorter::rendererOnObject);
}

}  // namespace game
