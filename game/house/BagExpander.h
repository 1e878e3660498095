#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

class House;

// The only giver of bag slots: each house level's hook calls SlotAdd for its slots. At start it
// also hands over any slot a level has earned but the bag lacks (a hook cut short by a fault in
// the scene data or an older version of the game), so a level bought never stays without them.
class BagExpander : public engine::Component {
 public:
  // The slots each house level gives. Default 2.
  int slotsPerLevel = 2;
  // Tells the level reached; unset skips the start check.
  engine::Handle<House> house;

  // One more bag slot, up to the bag's maximum.
  void SlotAdd();

  static void Describe(engine::TypeBuilder<BagExpander>& type);

 protected:
  // Runs after the bag has loaded its slot count: the object stands after the bag in the scene.
  void OnFirstActivated() override;
};

}  // namespace game
