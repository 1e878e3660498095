#include "game/tutorial/FoodTuttorialStep.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiButton.h"
#include "game/bag/Inventory.h"
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {

namespace {
constexpr const char* kEatButton = "EatButton";

// A copy at the target's place, kept under `owner` so that it goes with it.
engine::SceneObject* PlaceCopy(const engine::Template& source, const engine::SceneObject& target,
                               engine::SceneObject& owner) {
  engine::SceneObject* copy = source.Instantiate(owner.GetScene(), target.WorldPosition());
  if (copy != nullptr) copy->SetParent(&owner, true);
  return copy;
}
}  // namespace

void FoodTuttorialStep::OnShown() { Subscribe(true); }

void FoodTuttorialStep::OnHidden() { Subscribe(false); }

void FoodTuttorialStep::OnDestroyed() { Subscribe(false); }

void FoodTuttorialStep::Subscribe(bool on) {
  // Makes repeated calls harmless: when a shown step is hidden and then destroyed, the second
  // Subscribe(false) finds subscribed_ already false and removes nothing twice.
  if (on == subscribed_) return;
  // The bag may be gone before this step at the end of a scene.
  Inventory* bag = Inventory::Instance;
  if (on) {
    if (bag != nullptr) bag->OnItemCountChange.Add(this, &FoodTuttorialStep::CheckInventory);
    InventoryItemUI::OnItemClick.Add(this, &FoodTuttorialStep::CheckPanelOnItemClick);
  } else {
    if (bag != nullptr) bag->OnItemCountChange.Remove(this, &FoodTuttorialStep::CheckInventory);
    InventoryItemUI::OnItemClick.Remove(this, &FoodTuttorialStep::CheckPanelOnItemClick);
  }
  subscribed_ = on;
}

void FoodTuttorialStep::CheckInventory() {
  // The scene can also call this as an operation while the step is hidden, so being shown is
  // tested here and not left to the subscription.
  if (!Object().IsActiveInScene() || Inventory::Instance == nullptr) return;
  if (!Inventory::Instance->IsCanItemTake(berriesData, 1)) return;
  engine::Log::Debug("enterFoodCheck");
  startFoodStep.Invoke();
}

void FoodTuttorialStep::CheckPanel() {
  if (Object().IsActiveInScene()) StartRoutine(CheckPanelTimer());
}

void FoodTuttorialStep::CheckPanelOnItemClick(InventoryItemUI*) { CheckPanel(); }

engine::Routine FoodTuttorialStep::CheckPanelTimer() {
  co_await engine::NextFrame();
  EnergyPanel* panel = GetScene().FindFirstActive<EnergyPanel>();
  if (panel == nullptr) co_return;
  for (const engine::Handle<FoodChooseButton>& slot : panel->UIItems()) {
    if (!slot) continue;
    const Stack& held = slot->ContainedItem();
    // An empty slot must be ruled out first, since the second test reads through the stack.
    if (!held || held->ItemData != berriesData) continue;
    // With berries in two slots both get a pointer and pointerOnScene_ ends on the second; the
    // first is not tracked but goes with the panel, its parent.
    pointerOnScene_ = PlaceCopy(pointer, slot->Object(), panel->Object());
    if (auto* button = slot->Object().Get<engine::UiButton>())
      button->onClick.Add([step = engine::Handle<FoodTuttorialStep>(this)] {
        if (step) step->DeletePointer();
      });
  }
}

// Removes the tracked slot pointer, then puts the next one on the eat button. The old one has to
// go first, because both are tracked in the same handle.
void FoodTuttorialStep::DeletePointer() {
  if (pointerOnScene_) GetScene().Destroy(*pointerOnScene_);
  pointerOnScene_ = nullptr;
  // The panel may have closed, or the tap may have been its last: then there is nothing to show.
  engine::SceneObject* eat = GetScene().FindByName(kEatButton);
  if (eat == nullptr || !eat->IsActiveInScene()) return;
  if (auto* button = eat->Get<engine::UiButton>())
    button->onClick.Add([step = engine::Handle<FoodTuttorialStep>(this)] {
      if (step) step->StepPass();
    });
  pointerOnScene_ = PlaceCopy(pointerEatButton, *eat, *eat);
}

void FoodTuttorialStep::StepPass() {
  if (!pointerOnScene_) return;
  engine::SceneObject& pointerObject = *pointerOnScene_;
  // Cleared before the trigger runs, so a further tap, or a call coming back here during the pass,
  // finds no pointer and returns. The local reference keeps the object reachable for the Destroy
  // below.
  pointerOnScene_ = nullptr;
  if (auto* trigger = pointerObject.Get<TuttorialStepTrigger>()) trigger->StepPass();
  GetScene().Destroy(pointerObject);
}

void FoodTuttorialStep::Describe(engine::TypeBuilder<FoodTuttorialStep>& type) {
  type.Field("pointer", &FoodTuttorialStep::pointer)
      .Field("pointerEatButton", &FoodTuttorialStep::pointerEatButton)
      .Field("berriesData", &FoodTuttorialStep::berriesData)
      .Field("startFoodStep", &FoodTuttorialStep::startFoodStep)
      .Operation("CheckInventory", &FoodTuttorialStep::CheckInventory)
      .Operation("CheckPanel", &FoodTuttorialStep::CheckPanel);
}

}  // namespace game
