#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/interact/Interactable.h"
#include "game/items/InventoryItem.h"
#include "game/items/ItemData.h"
#include "game/items/ToolData.h"

namespace game {

// A resource node (tree, rock, fishing spot) worked hit by hit while the cat stands at it: each
// hit waits, then costs energy and one unit of a tool and takes the tool's damage off the node's
// health. Used up, it gives its items and rests. Any walk stops the work; the damage stays. The
// last hit needs room in the bag for the items: without it the hit is refused and costs nothing.
class GatheredInteractables : public Interactable {
 public:
  // What the node gives when used up; at least one entry.
  std::vector<InventoryItem> items;
  // One copy per entry when used up; carries an ItemAddPopUp.
  engine::Template popUp;
  // The working indicator while the node is worked; carries a ToolPopUp.
  engine::Template toolPopUp;
  // Seconds between two item pop-ups.
  float popUpTime = 0.0f;
  // Health of a fresh node.
  int startHealth = 0;
  // Seconds of game time before each hit, the first one included.
  float timeBetweenGathering = 0.0f;
  // The tools that work the node, most preferred first; each a ToolData. Empty: the node cannot
  // be worked at all.
  std::vector<const ItemData*> neededTools;
  // Energy each hit costs.
  int energyForHit = 0;
  // Played on every hit, and when the node is used up; unset plays nothing.
  engine::SoundClip gatherSound;
  engine::SoundClip getSound;
  // Hints (each carries a CluePopUp): no tool held, too little energy, no room for the items.
  engine::Template toolNeededPopUp;
  engine::Template energyPopUp;
  engine::Template inventoryFullPopUp;

  int Health() const { return health; }
  bool IsGathering() const { return gatherRoutine.IsRunning(); }
  void InteractEffect() override;
  // Ends the work where it stands: no further hit, no indicator; the damage stays.
  void Stop();

  static void Describe(engine::TypeBuilder<GatheredInteractables>& type);

 protected:
  // Checks the tools and subscribes to the cat setting off; the mover exists by now.
  void OnFirstActivated() override;
  // The indicator is a top-level object of its own, so it would outlive a hidden node.
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  engine::Routine Gather();
  // Gives the items and rests: the end of the last hit, inside that hit's change of the store.
  void UsedUp();
  // The first needed tool the inventory holds a unit of, or none.
  const ToolData* HeldTool() const;
  void ShowToolNeeded();
  void ShowIndicator(const ToolData& tool);
  void HideIndicator();

  int health = 0;
  engine::RoutineHandle gatherRoutine;
  engine::Handle<engine::SceneObject> toolPopUpOnScene;
};

}  // namespace game
