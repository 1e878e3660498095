#include "game/food/EnergyPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/character/EnergyManager.h"
#include "game/food/FoodChooseButton.h"
#include "game/items/Counts.h"
#include "game/items/FoodData.h"
#include "game/settings/Sound.h"
#include "game/storage/StoragePanel.h"
#include "game/widgets/InventoryItemUI.h"

namespace game {
namespace {

// Energy of a single unit. An empty slot, an item that is not food and a negative value all give
// 0, which the move code treats as nothing to eat.
int EnergyOf(const Stack& item) {
  const auto* food = item ? dynamic_cast<const FoodData*>(item->ItemData) : nullptr;
  return food != nullptr ? std::max(0, food->Energy) : 0;
}

// The test for an empty item comes first, because an empty slot in the list would otherwise match
// it.
bool Holds(const ItemContainer& container, const Stack& item) {
  return item && std::find(container.items.begin(), container.items.end(), item) != container.items.end();
}

// Multiplies in 64 bits and clamps, so a huge stack cannot wrap round: 50 energy times 100,000,000
// units is 5,000,000,000 and comes out as 2,147,483,647.
int Times(int energy, int count) {
  return static_cast<int>(
      std::clamp<long long>(static_cast<long long>(energy) * count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// Without an energy manager the room is 0, so no food can go onto the tray.
int EnergyPanel::Room() const {
  return EnergyManager::Instance != nullptr ? std::max(0, EnergyManager::Instance->RestoredEnergy()) : 0;
}

bool EnergyPanel::InBag(const Stack& item) const {
  return Inventory::Instance != nullptr && Holds(*Inventory::Instance, item);
}

bool EnergyPanel::OnTray(const Stack& item) const { return tray_ != nullptr && Holds(*tray_, item); }

void EnergyPanel::OnFirstActivated() {
  tray_ = foodItems.Get();
  if (tray_ == nullptr) {
    engine::Log::Error("the energy panel on '" + Object().Path() + "' has no tray (foodItems)");
  } else {
    if (!tray_->HasStarted())
      engine::Log::Error("the tray of the energy panel on '" + Object().Path() +
                         "' has not read its stacks yet; it must come before the panel on its object");
    // Runs before the sum below, which then counts just the stacks the bag could not take. The
    // total is still 0 here, and the floor in GiveBack keeps it from dropping below that.
    GiveBackAll();
    for (const Stack& stack : tray_->items)
      if (stack) energyInBuffer_ = AddCounts(energyInBuffer_, Times(EnergyOf(stack), stack->Count));
  }
  UpdateDisplay();
  Subscribe(true);
}

void EnergyPanel::OnDestroyed() {
  // Handlers go first, so that the bag's changes during the give-back do not call into a panel
  // that is being destroyed.
  Subscribe(false);
  GiveBackAll();
}

void EnergyPanel::Subscribe(bool on) {
  if (on == subscribed_) return;
  subscribed_ = on;
  if (on) {
    FoodChooseButton::OnOneClick.Add(this, &EnergyPanel::FoodChoose);
    FoodChooseButton::OnDoubleClick.Add(this, &EnergyPanel::FoodChooseAll);
    FoodChooseButton::OnFoodZoneClick.Add(this, &EnergyPanel::TakeBack);
    InventoryItemUI::OnItemClick.Add(this, &EnergyPanel::OnBagSlotTap);
    bag_ = Inventory::Instance.Get();
    if (bag_) bag_->OnItemCountChange.Add(this, &EnergyPanel::OnBagChange);
  } else {
    FoodChooseButton::OnOneClick.Remove(this, &EnergyPanel::FoodChoose);
    FoodChooseButton::OnDoubleClick.Remove(this, &EnergyPanel::FoodChooseAll);
    FoodChooseButton::OnFoodZoneClick.Remove(this, &EnergyPanel::TakeBack);
    InventoryItemUI::OnItemClick.Remove(this, &EnergyPanel::OnBagSlotTap);
    if (bag_) bag_->OnItemCountChange.Remove(this, &EnergyPanel::OnBagChange);
    bag_ = nullptr;
  }
}

void EnergyPanel::OnBagChange() {
  if (!moving_) UpdateDisplay();
}

void EnergyPanel::OnBagSlotTap(InventoryItemUI* itemUI) {
  if (itemUI == nullptr || itemUI->Container() != Inventory::Instance ||
      EnergyOf(itemUI->ContainedItem()) <= 0)
    return;
  MoveToTray(itemUI->ContainedItem(), 1);
}

void EnergyPanel::UpdateDisplay() {
  for (const engine::Handle<FoodChooseButton>& button : uiItems_)
    if (button) GetScene().Destroy(button->Object());
  uiItems_.clear();
  // Empty bag slots get a button as well, while empty tray slots below are skipped.
  if (panel && Inventory::Instance != nullptr)
    for (const Stack& stack : Inventory::Instance->items) PlaceButton(*panel, stack, false, kBagSideSlot);
  bool trayEmpty = true;
  if (eatPanel && tray_ != nullptr)
    for (std::size_t slot = 0; slot < tray_->items.size(); ++slot)
      if (const Stack& stack = tray_->items[slot]) {
        // The button carries the real slot index, not its place in the row: with slots 0 and 2
        // filled, the two buttons are marked 0 and 2. The bounce animation finds its button by
        // this number.
        PlaceButton(*eatPanel, stack, true, static_cast<int>(slot));
        trayEmpty = false;
      }
  if (energyText) energyText->SetText(std::to_string(energyInBuffer_));
  if (emptyTrayHint) emptyTrayHint->SetShown(trayEmpty);
  if (refillButton) refillButton->SetShown(Room() > 0);
}

void EnergyPanel::PlaceButton(engine::SceneObject& parent, const Stack& item, bool taked, int slot) {
  engine::SceneObject* copy = itemUITemplate.IsSet() ? itemUITemplate.Instantiate(parent) : nullptr;
  FoodChooseButton* button = copy != nullptr ? copy->Get<FoodChooseButton>() : nullptr;
  if (button == nullptr) return;
  button->SetItem(item, taked);
  if (button->ItemUI() != nullptr) button->ItemUI()->Slot = slot;
  uiItems_.emplace_back(button);
}

void EnergyPanel::Hint(const engine::Template& popUp) const {
  if (popUp.IsSet() && eatPanel) popUp.Instantiate(GetScene(), eatPanel->WorldPosition());
}

void EnergyPanel::MoveToTray(const Stack& item, int wanted) {
  // The stack is looked up again because a single tap is announced only after a delay, and the
  // stack may have left the bag in the meantime.
  if (!InBag(item) || tray_ == nullptr) return;
  const int energy = EnergyOf(item);
  // Also guards the division below against zero.
  if (energy <= 0) return;
  // Whole units that still fit, rounded down: with room for 50, 20 already on the tray and 12 per
  // unit, 30 / 12 gives 2. A tray that already exceeds the room gives 0.
  const int fit = std::max(0, Room() - energyInBuffer_) / energy;
  int count = std::min({wanted, item->Count, fit});
  // The hint is for the cat's limit alone; a tray without space ends the move silently further
  // down.
  if (count < 1) return Hint(tooMuchEnergyPopUp);
  // The tray drops what it has no room for, so only what it can hold leaves the bag.
  if (!tray_->IsCanItemAdd(item->ItemData, count))
    count = std::min(count, tray_->AddCountCheck(item->ItemData));
  if (count < 1) return;
  {
    // The units leave the bag and land on the tray in one change: a kill keeps them in one place.
    const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
    // Read before the units are taken, so that the add does not depend on what is left of the
    // stack.
    const ItemData* definition = item->ItemData;
    // Covers both calls: between them the units are in neither container, and a redraw would show
    // them missing.
    moving_ = true;
    Inventory::Instance->TakeFromSlot(item, count);
    tray_->ItemAdd(definition, count);
    moving_ = false;
  }
  // Grows by the units moved: 2 units of 12 take a total of 20 to 44, within a room of 50.
  energyInBuffer_ = AddCounts(energyInBuffer_, Times(energy, count));
  UpdateDisplay();
}

void EnergyPanel::FoodChoose(Stack item) { MoveToTray(item, 1); }

// The largest int stands for no wish of its own, so the stack's count, the cat's room and the
// tray's space set the amount.
void EnergyPanel::FoodChooseAll(Stack item) { MoveToTray(item, std::numeric_limits<int>::max()); }

void EnergyPanel::TakeItem(InventoryItemUI* itemUI) {
  if (itemUI == nullptr || itemUI->Container() != Inventory::Instance) return;
  MoveToTray(itemUI->ContainedItem(), std::numeric_limits<int>::max());
}

bool EnergyPanel::GiveBack(const Stack& item) {
  // A bag that is going with the scene takes nothing: the tray keeps its food, saved, for the
  // next launch.
  if (!OnTray(item) || Inventory::Instance == nullptr || !Inventory::Instance->Object().IsActiveInScene())
    return false;
  // Kept from before the transfer, because the units moved are worked out as a difference: if 3 of
  // 5 fit, the stack is left with 2 and 3 are taken off the total. If the stack has left the tray,
  // all 5 count as moved.
  const int before = item->Count;
  moving_ = true;
  StoragePanel::Transfer(*tray_, item, *Inventory::Instance);
  moving_ = false;
  const bool allWent = !Holds(*tray_, item);
  const int moved = allWent ? before : before - item->Count;
  energyInBuffer_ = std::max(0, SubtractCounts(energyInBuffer_, Times(EnergyOf(item), moved)));
  return allWent;
}

bool EnergyPanel::GiveBackAll() {
  // With no tray there is nothing to give back, which counts as success and brings up no hint.
  if (tray_ == nullptr) return true;
  const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
  // A copy: every move redraws the bag and empties tray slots.
  const std::vector<Stack> stacks = tray_->items;
  bool allWent = true;
  // A stack that does not fit does not end the loop, since a different one may still find room.
  for (auto it = stacks.rbegin(); it != stacks.rend(); ++it)
    if (*it && !GiveBack(*it)) allWent = false;
  return allWent;
}

void EnergyPanel::TakeBack(Stack item) {
  // A stack that is no longer on the tray is ignored, with neither a hint nor a redraw.
  if (!OnTray(item)) return;
  if (!GiveBack(item)) Hint(bagFullPopUp);
  UpdateDisplay();
}

void EnergyPanel::ReturnAllFood() {
  if (!GiveBackAll()) Hint(bagFullPopUp);
  UpdateDisplay();
}

void EnergyPanel::EatAllFood() {
  // A tray worth no energy is not eaten: no sound, no event, and its stacks stay where they are.
  if (energyInBuffer_ > 0 && tray_ != nullptr) {
    if (eatSound.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(eatSound);
    {
      // The energy and the emptied tray are one change: a kill never keeps both the food and
      // the energy it gave.
      const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
      if (EnergyManager::Instance != nullptr) EnergyManager::Instance->AddEnergy(energyInBuffer_);
      // Only food is eaten: anything else a damaged save put on the tray stays to be given back.
      const std::vector<Stack> stacks = tray_->items;
      // Goes through the copy, because DeleteCell works on the tray's own slots.
      for (const Stack& stack : stacks)
        if (stack && dynamic_cast<const FoodData*>(stack->ItemData) != nullptr) tray_->DeleteCell(stack);
    }
    // Cleared before the event, so that a listener asking for EnergyInBuffer gets 0.
    energyInBuffer_ = 0;
    foodEated.Invoke();
  }
  UpdateDisplay();
}

void EnergyPanel::Describe(engine::TypeBuilder<EnergyPanel>& type) {
  type.Field("itemUITemplate", &EnergyPanel::itemUITemplate)
      .Field("panel", &EnergyPanel::panel)
      .Field("eatPanel", &EnergyPanel::eatPanel)
      .Field("foodItems", &EnergyPanel::foodItems)
      .Field("tooMuchEnergyPopUp", &EnergyPanel::tooMuchEnergyPopUp)
      .Field("bagFullPopUp", &EnergyPanel::bagFullPopUp)
      .Field("energyText", &EnergyPanel::energyText)
      .Field("emptyTrayHint", &EnergyPanel::emptyTrayHint)
      .Field("eatSound", &EnergyPanel::eatSound)
      .Field("foodEated", &EnergyPanel::foodEated)
      .Field("refillButton", &EnergyPanel::refillButton)
      .Operation("EatAllFood", &EnergyPanel::EatAllFood)
      .Operation("ReturnAllFood", &EnergyPanel::ReturnAllFood);
}

}  // namespace game
