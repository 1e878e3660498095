#include "game/interact/Interactable.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"
#include "game/settings/Sound.h"
#include "game/widgets/ItemAddPopUp.h"

namespace game {

engine::Vec3 Interactable::InteractPosition() const {
  return interactionPoint ? interactionPoint->WorldPosition() : Object().WorldPosition();
}

void Interactable::Interaction() {
  if (IsCanInteract()) InteractEffect();
}

void Interactable::InteractEffect() {
  PlayIfSet(interactSound);
  Disactivate();
  // With isManualRecharge set no timer starts here, and the object rests until StartRecharge or
  // Activate is called.
  if (!isManualRecharge) StartRecharge();
  // Comes last so that a bound StopRecharge or Activate acts on an object already at rest and is
  // not undone by the steps above.
  onInteractEvent.Invoke();
}

void Interactable::StartRecharge() {
  // Stopping the old wait keeps one timer per object; a repeated call begins the full recharge
  // again.
  rechargeRoutine.Stop();
  rechargeRoutine = StartRoutine(Recharge());
}

// Leaves the flag and the sprite alone: a resting object stays at rest until Activate or a new
// StartRecharge.
void Interactable::StopRecharge() {
  rechargeRoutine.Stop();
  rechargeRoutine = engine::RoutineHandle();
}

engine::Routine Interactable::Recharge() {
  co_await engine::Seconds(recharge);
  Activate();
  rechargeRoutine = engine::RoutineHandle();
}

void Interactable::Activate() {
  if (activeSprite.IsSet() && sr) sr->SetSprite(activeSprite);
  // The flag reads the other way from its name: true once activated, false while resting.
  isCantInteract = true;
}

void Interactable::Disactivate() {
  isCantInteract = false;
  if (inactiveSprite.IsSet() && sr) sr->SetSprite(inactiveSprite);
}

void Interactable::OnColliderPressed() {
  if (animator && !bounceAnimationName.empty()) animator->Play(bounceAnimationName);
}

void Interactable::PlayIfSet(const engine::SoundClip& clip) {
  if (clip.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(clip);
}

engine::SceneObject* Interactable::ShowPopUp(const engine::Template& popUp) const {
  return popUp.Instantiate(GetScene(), Object().WorldPosition());
}

bool Interactable::HasRoomFor(const std::vector<InventoryItem>& entries) const {
  Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr) {
    engine::Log::Error("'" + Object().Path() + "' gives items but the scene has no inventory");
    return false;
  }
  // Several entries are asked about as one list, since checking them singly could count the same
  // free slot twice.
  if (entries.size() == 1) return inventory->IsCanItemAdd(entries.front().ItemData, entries.front().Count);
  return inventory->IsCanItemsAdd(entries);
}

// Does not check the room itself, so callers ask HasRoomFor first. The items are added at once and
// only the notices are spread over time.
void Interactable::GiveItems(const std::vector<InventoryItem>& entries, const engine::Template& popUp,
                             float popUpTime) {
  Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr) return;
  for (const InventoryItem& entry : entries) inventory->ItemAdd(entry.ItemData, entry.Count);
  StartRoutine(ItemPopUps(entries, popUp, popUpTime));
}

// Takes its arguments by value because the coroutine can outlive the call, and Chest passes a
// temporary list. With three entries and popUpTime 0.5 the notices come at 0, 0.5 and 1 second.
engine::Routine Interactable::ItemPopUps(std::vector<InventoryItem> entries, engine::Template popUp,
                                         float popUpTime) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) co_await engine::Seconds(popUpTime);
    if (engine::SceneObject* copy = ShowPopUp(popUp))
      if (auto* notice = copy->GetInChildren<ItemAddPopUp>()) notice->SetPopUp(entries[i]);
  }
}

void Interactable::Describe(engine::TypeBuilder<Interactable>& type) {
  type.Field("onInteractEvent", &Interactable::onInteractEvent)
      .Field("isManualRecharge", &Interactable::isManualRecharge)
      .Field("interactionPoint", &Interactable::interactionPoint)
      .Field("recharge", &Interactable::recharge, engine::Bounds{0, 86400})
      .Field("inactiveSprite", &Interactable::inactiveSprite)
      .Field("activeSprite", &Interactable::activeSprite)
      .Field("sr", &Interactable::sr)
      .Field("animator", &Interactable::animator)
      .Field("bounceAnimationName", &Interactable::bounceAnimationName)
      .Field("interactSound", &Interactable::interactSound)
      .Field("isCantInteract", &Interactable::isCantInteract)
      .Operation("Interaction", &Interactable::Interaction)
      .Operation("StartRecharge", &Interactable::StartRecharge)
      .Operation("StopRecharge", &Interactable::StopRecharge)
      .Operation("Activate", &Interactable::Activate)
      .Operation("Disactivate", &Interactable::Disactivate);
}

}  // namespace game
