/*
 * Relays a bench's ItemDataChange to the static OnCraftButtonBounce one frame later, through a
 * routine started for each change.
 */
#include "game/craft/CraftSlotChangeTrigger.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void CraftSlotChangeTrigger::OnFirstActivated() {
  subscribed_ = bench;
  if (Bench* watched = subscribed_.Get())
    watched->ItemDataChange.Add(this, &CraftSlotChangeTrigger::BounceAnimation);
}

void CraftSlotChangeTrigger::OnDestroyed() {
  if (Bench* watched = subscribed_.Get())
    watched->ItemDataChange.Remove(this, &CraftSlotChangeTrigger::BounceAnimation);
}

void CraftSlotChangeTrigger::BounceAnimation(const ItemData* itemData) {
  StartRoutine(BounceAnimationTimer(itemData));
}

// Keeps just the item pointer across the wait, not a cell, so cells destroyed in between do not
// matter here.
engine::Routine CraftSlotChangeTrigger::BounceAnimationTimer(const ItemData* itemData) {
  co_await engine::NextFrame();
  OnCraftButtonBounce.Raise(itemData);
}

void CraftSlotChangeTrigger::Describe(engine::TypeBuilder<CraftSlotChangeTrigger>& type) {
  type.Field("bench", &CraftSlotChangeTrigger::bench);
}

}  // namespace game
