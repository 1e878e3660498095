#include "game/tutorial/FoodTuttorialStep.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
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

void FoodTuttorialStep::LateUpdate() {
  if (!bagPointer || !bagPointer->IsActiveInScene() || Inventory::Instance == nullptr) return;
  for (const engine::Handle<InventoryItemUI>& slot : Inventory::Instance->GetUIItems()) {
    if (!slot || !slot->ContainedItem() || slot->ContainedItem()->ItemData != berriesData) continue;
    const auto* rect = slot->Object().Get<engine::UiRect>();
    const engine::Box box = rect != nullptr ? rect->LocalBox() : engine::Box{};
    // The paw points down with its lower edge, just inside the slot's upper edge; the bag's
    // frame, drawn over it, hides its tip.
    const float inside = box.h * 0.1f;
    bagPointer->SetWorldPosition(
        slot->Object().LocalToWorld({box.x + box.w * 0.5f, box.y + box.h - inside, 0.0f}));
    return;
  }
}

void FoodTuttorialStep::CheckInventory() {
  if (!Object().IsActiveInScene() || Inventory::Instance == nullptr) return;
  // Food moved between the bag and the tray changes where the paw belongs.
  if (GetScene().FindFirstActive<EnergyPanel>() != nullptr) CheckPanel();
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
  // Berries already on the tray (a tap on them in the bag puts them there) are eaten with Eat; a
  // tap on them would give them back, so the paw goes to Eat instead.
  const std::vector<engine::Handle<FoodChooseButton>>& slots = panel->UIItems();
  if (std::any_of(slots.begin(), slots.end(), [this](const engine::Handle<FoodChooseButton>& slot) {
        return HoldsBerries(slot.Get()) && slot->IsTaked();
      })) {
    for (const engine::Handle<engine::SceneObject>& copy : slotPointers_)
      if (copy) GetScene().Destroy(*copy);
    slotPointers_.clear();
    if (!PointsAtEat()) DeletePointer();
    co_return;
  }
  for (const engine::Handle<FoodChooseButton>& slot : slots) {
    if (!HoldsBerries(slot.Get())) continue;
    // Under the slot itself, which the panel may not have laid out yet in this frame: the paw
    // follows it there.
    pointerOnScene_ = PlaceCopy(pointer, slot->Object(), slot->Object());
    slotPointers_.emplace_back(pointerOnScene_);
    if (auto* button = slot->Object().Get<engine::UiButton>())
      button->onClick.Add([step = engine::Handle<FoodTuttorialStep>(this)] {
        if (step) step->DeletePointer();
      });
  }
}

bool FoodTuttorialStep::HoldsBerries(const FoodChooseButton* slot) const {
  return slot != nullptr && slot->ContainedItem() && slot->ContainedItem()->ItemData == berriesData;
}

bool FoodTuttorialStep::PointsAtEat() const {
  const engine::SceneObject* eat = GetScene().FindByName(kEatButton);
  return pointerOnScene_ && eat != nullptr && pointerOnScene_->Parent() == eat;
}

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
  pointerOnScene_ = nullptr;
  if (auto* trigger = pointerObject.Get<TuttorialStepTrigger>()) trigger->StepPass();
  GetScene().Destroy(pointerObject);
}

void FoodTuttorialStep::Describe(engine::TypeBuilder<FoodTuttorialStep>& type) {
  type.Field("pointer", &FoodTuttorialStep::pointer)
      .Field("pointerEatButton", &FoodTuttorialStep::pointerEatButton)
      .Field("berriesData", &FoodTuttorialStep::berriesData)
      .Field("startFoodStep", &FoodTuttorialStep::startFoodStep)
      .Field("bagPointer", &FoodTuttorialStep::bagPointer)
      .Operation("CheckInventory", &FoodTuttorialStep::CheckInventory)
      .Operation("CheckPanel", &FoodTuttorialStep::CheckPanel);
}

}  // namespace game
