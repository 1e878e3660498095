#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/SpriteView.h"
#include "game/interact/Building.h"

namespace game {

// The player's house in the world: a building whose picture follows the house level, redrawn
// the moment an upgrade is bought.
class House : public Building {
 public:
  // Entry n is the look at level n; one entry per level from 0 to the highest.
  std::vector<engine::SpriteRef> houseSprites;
  engine::Handle<engine::SpriteView> spriteRenderer;

  // The stored level, read within 0..the highest level that has a look.
  int Level() const;

  static void Describe(engine::TypeBuilder<House>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void CheckLevel();
};

}  // namespace game
