#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/nav/NavSurface.h"
#include "game/items/InventoryItem.h"

namespace game {

// An island that is bought with items. The purchase takes the price, plays the opening, shows the
// island through onOpenIsland, lets the cat walk onto it and remembers it as open; every later
// launch opens it again without price or animation.
class IslandOpen : public engine::Component {
 public:
  // The ground rebuilt once the island shows; unset: the first active one in the scene.
  engine::Handle<engine::NavSurface> navMeshSurface;
  // Runs at the purchase and again at every launch that finds the island open, so it may only
  // show and hide: the buy sign, the clouds, the bridge, the island's content.
  engine::ActionList onOpenIsland;
  // Runs after a purchase only: the report, the fanfare, what a first opening gives.
  engine::ActionList analyticEvent;
  // The price, taken from the bag (from any of its stacks of that item).
  InventoryItem costItem;
  // Copied at this object when the bag cannot pay; carries a CluePopUp.
  engine::Template notEnoughPopUp;
  // The island's number, unique per island; its open mark is stored under "Island" + index.
  int islandIndex = 0;
  // The opening's look, copied at this object at the purchase; as a rule an IslandOpenAnimation.
  engine::Template animatedObject;

  // Bound to the buy sign. An island already open costs nothing more and stays as it is.
  void IslandBuy();
  bool IsOpen() const;

  static void Describe(engine::TypeBuilder<IslandOpen>& type);

 protected:
  // Every object of the scene exists by now: the surface is found and an island bought in an
  // earlier run opens here.
  void OnFirstActivated() override;

 private:
  // Shows the island and lets the cat walk onto it; the open mark is the caller's.
  void ShowIsland();
  // Points the camera at the island (the sign's parent) while the opening plays, so the player
  // sees what was bought on any screen.
  void FrameIsland(float seconds);
};

}  // namespace game
