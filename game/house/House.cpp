/*
 * Picks the house's picture from the saved level, at first activation and again on each
 * HousePanel::OnHouseUpgrade.
 */
#include "game/house/House.h"

#include "engine/data/TypeRegistry.h"
#include "game/house/HousePanel.h"
#include "game/items/SaveSystem.h"

namespace game {

int House::Level() const {
  // Level 0 has a look too, so four sprites mean levels 0 to 3. Keeping the result in that range
  // is what lets CheckLevel index the list after testing only for emptiness.
  const int levels = static_cast<int>(houseSprites.size()) - 1;
  if (SaveSystem::Instance == nullptr || levels <= 0) return 0;
  return SaveSystem::Instance->HouseLevel(levels);
}

void House::CheckLevel() {
  if (spriteRenderer && !houseSprites.empty())
    spriteRenderer->SetSprite(houseSprites[static_cast<std::size_t>(Level())]);
}

void House::OnFirstActivated() {
  CheckLevel();
  HousePanel::OnHouseUpgrade.Add(this, &House::CheckLevel);
}

void House::OnDestroyed() { HousePanel::OnHouseUpgrade.Remove(this, &House::CheckLevel); }

void House::Describe(engine::TypeBuilder<House>& type) {
  type.Base<Building>()
      .Field("houseSprites", &House::houseSprites)
      .Field("spriteRenderer", &House::spriteRenderer);
}

}  // namespace game
