#include "game/craft/Bench.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/bag/Inventory.h"
#include "game/craft/BenchView.h"
#include "game/items/StoredValues.h"

namespace game {
namespace {

float Speed() { return Bench::ProductionSpeed > 0.0f ? Bench::ProductionSpeed.Get() : 1.0f; }

// The first live view in the tree, the object's own components before its children's.
BenchView* ViewIn(const engine::SceneObject& object) {
  for (std::size_t k = 0; k < object.ComponentCount(); ++k) {
    engine::Component& component = object.ComponentAt(k);
    if (component.IsDestroyed()) continue;
    if (auto* view = dynamic_cast<BenchView*>(&component)) return view;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (BenchView* view = ViewIn(object.Child(i))) return view;
  return nullptr;
}

}  // namespace

void Bench::OnFirstActivated() {
  onItemsChange.Add(this, &Bench::ProduceCheck);
  StartRoutine(ResumeAtLaunch());
}

engine::Routine Bench::ResumeAtLaunch() {
  co_await engine::NextFrame();
  // A recipe chosen meanwhile is the player's; the saved one is older.
  if (CraftedRecipe() != nullptr) co_return;
  const Recipe* recipe = SavedRecipe();
  if (recipe == nullptr) recipe = currentRecipe;
  if (recipe == nullptr && !recipes.empty()) recipe = recipes.front();
  if (recipe == nullptr) co_return;
  currentRecipe = recipe;
  if (recipeCrafter) recipeCrafter->SetRecipe(recipe);
  onItemsChange.Raise();
}

std::string Bench::RecipeKey() const {
  if (!inputItems || !inputItems->isSaved || inputItems->Pref().empty()) return {};
  return store_keys::BenchRecipe(inputItems->Pref());
}

const Recipe* Bench::SavedRecipe() const {
  const std::string key = RecipeKey();
  if (key.empty()) return nullptr;
  const std::optional<std::string> id = StoredValues(GetScene().Prefs()).Text(key);
  if (!id) return nullptr;
  for (const Recipe* recipe : recipes)
    if (recipe != nullptr && recipe->id == *id) return recipe;
  engine::Log::Error("stored key \"" + key + "\" names the recipe \"" + *id + "\", which '" +
                     Object().Path() + "' does not offer; the bench starts on its default recipe");
  return nullptr;
}

void Bench::OnHidden() {
  // KeepProgress reads startTime and segmentSpeed_, which describe a running wait only in Making;
  // in another phase it would add time that was not worked.
  if (phase_ == Phase::Making) KeepProgress();
  craftRoutine = engine::RoutineHandle();
  phase_ = Phase::Idle;
  isCrafting = false;
}

void Bench::OnDestroyed() { onItemsChange.Remove(this, &Bench::ProduceCheck); }

void Bench::SetRecipe(const Recipe* recipe) {
  if (recipe != CraftedRecipe()) {
    StopCraft();
    addedTime = 0.0f;
    if (const std::string key = RecipeKey(); !key.empty() && recipe != nullptr)
      GetScene().Prefs().SetText(key, recipe->id);
  }
  currentRecipe = recipe;
  if (recipeCrafter) recipeCrafter->SetRecipe(recipe);
  onItemsChange.Raise();
  engine::Log::Debug(std::to_string(addedTime) + "In set recipe");
}

void Bench::ChooseRecipe() {
  // The repeated choice keeps the progress but still raises the change event, which can restart
  // production after the bench was hidden.
  if (currentRecipe != nullptr) return SetRecipe(currentRecipe);
  if (!recipes.empty()) SetRecipe(recipes.front());
}

bool Bench::InputItemsCheck() {
  const Recipe* recipe = CraftedRecipe();
  if (recipe == nullptr || !inputItems) return false;
  // An empty ingredient list passes, while one entry without a definition fails the whole recipe.
  for (const InventoryItem& entry : recipe->InputItems)
    if (entry.ItemData == nullptr || !inputItems->IsCanItemTake(entry.ItemData, entry.Count)) return false;
  return true;
}

bool Bench::IsOutputItemsMax() {
  const Recipe* recipe = CraftedRecipe();
  if (recipe == nullptr || recipe->OutputItems.empty() || !outputItems) return false;
  const ItemData* product = recipe->OutputItems.front().ItemData;
  if (product == nullptr) return false;
  // Passing false only looks at the largest stack; TakeOut passes true to remove it.
  return outputItems->ItemTakeMaxStack(product, false).Count >= product->maxStack;
}

bool Bench::IsInputItemMax(const ItemData* itemData) {
  if (itemData == nullptr || !inputItems) return false;
  return inputItems->ItemTakeMaxStack(itemData, false).Count >= itemData->maxStack;
}

bool Bench::IsRunnable() { return InputItemsCheck() && !IsOutputItemsMax(); }

void Bench::ProduceCheck() {
  if (IsRunnable()) {
    StartCraft();
    return;
  }
  // Progress is banked before StopCraft resets the phase, so an item interrupted by a missing
  // ingredient later continues where it stopped.
  if (phase_ == Phase::Making) KeepProgress();
  StopCraft();
}

void Bench::KeepProgress() {
  const Recipe* recipe = CraftedRecipe();
  // Elapsed game time becomes recipe seconds: 4 banked plus 3 seconds at speed 2 give 4 + 3 * 2 =
  // 10. The clamp stops at the recipe's time, so the next wait is not negative.
  const float made = addedTime + (GetScene().Time() - startTime) * segmentSpeed_;
  addedTime = std::clamp(made, 0.0f, recipe != nullptr ? recipe->timeToCraft : 0.0f);
}

void Bench::StartCraft() {
  // A routine already running is left alone, so a change of contents during the wait does not
  // restart the item.
  if (!craftRoutine.IsRunning()) craftRoutine = StartRoutine(CraftProcess());
  isCrafting = craftRoutine.IsRunning();
  if (isCrafting) PlayCraftState("Craft");
}

void Bench::StopCraft() {
  if (!craftRoutine.IsRunning()) return;
  craftRoutine.Stop();
  craftRoutine = engine::RoutineHandle();
  phase_ = Phase::Idle;
  isCrafting = false;
  PlayCraftState("New State");
}

void Bench::PlayCraftState(const char* state) {
  if (craftAnimator) craftAnimator->Play(state);
}

engine::Routine Bench::CraftProcess() {
  engine::Log::Debug(std::to_string(addedTime) + "In craft process");
  while (IsRunnable()) {
    const Recipe* recipe = CraftedRecipe();
    const float now = GetScene().Time();
    segmentSpeed_ = Speed();
    // A 10-second recipe with 4 seconds banked waits (10 - 4) / 2 = 3 seconds at speed 2, while
    // timeToCraft becomes 10 / 2 = 5 for the whole item.
    const float wait = (recipe->timeToCraft - addedTime) / segmentSpeed_;
    isCrafting = true;
    phase_ = Phase::Making;
    startTime = now;
    endTime = now + std::max(wait, 0.0f);
    timeToCraft = recipe->timeToCraft / segmentSpeed_;
    co_await engine::Seconds(wait);

    // Leaving Making keeps ProduceCheck from banking this finished wait during the raise below;
    // otherwise the next item would start with the old item's time already counted.
    phase_ = Phase::Completed;
    // Choosing another recipe during the wait stopped this routine, so the crafter still holds
    // the recipe the wait was for; a crafter gone meanwhile crafts nothing.
    if (recipeCrafter && recipeCrafter->CraftRecipe()) PlayIfSet(craftSound);
    for (const InventoryItem& product : recipe->OutputItems) ItemDataChange.Raise(product.ItemData);
    addedTime = 0.0f;
    onItemsChange.Raise();
    // The raise stops this routine when production can no longer go on.
    if (!craftRoutine.IsRunning()) co_return;
  }
  phase_ = Phase::Idle;
  isCrafting = false;
  StopCraft();
}

void Bench::InstaCraft() {
  StopCraft();
  const Recipe* recipe = CraftedRecipe();
  if (recipe != nullptr && recipeCrafter) {
    // A craft that moves no unit changes nothing, so the next pass would be the same one.
    bool crafted = false;
    // IsRunnable is asked again before each craft, so the loop ends when an ingredient runs short
    // or the main product's stack is full. A craft the crafter refuses ends it too.
    while (IsRunnable() && recipeCrafter->CraftRecipe()) {
      crafted = true;
      if (!recipe->MovesUnits()) break;
    }
    if (crafted) PlayIfSet(craftSound);
  }
  isCrafting = false;
  onItemsChange.Raise();
}

void Bench::AddItems(const ItemData* itemData) {
  Inventory* inventory = Inventory::Instance;
  if (itemData != nullptr && inventory != nullptr && inputItems && inventory->IsCanItemTake(itemData, 1)) {
    const int held = inventory->ItemTakeMaxStack(itemData, false).Count;
    const int inBench = inputItems->ItemTakeMaxStack(itemData, false).Count;
    const int amount = inBench > 0 ? std::min(held, itemData->maxStack - inBench) : held;
    // The test is made with the whole stack, as players have always seen it refuse.
    if (amount > 0 && inputItems->IsCanItemAdd(itemData, held)) {
      const engine::PrefsStore::Batch move = GetScene().Prefs().BeginBatch();
      inputItems->ItemAdd(itemData, amount);
      inventory->ItemTake(itemData, amount);
      ItemDataChange.Raise(itemData);
    }
  }
  // Raised even when nothing moved, which also makes an idle bench look again whether it can
  // produce.
  onItemsChange.Raise();
}

void Bench::AddItemsFromSlot(const Stack& item) {
  Inventory* inventory = Inventory::Instance;
  if (item && item->ItemData != nullptr && inventory != nullptr && inputItems) {
    const ItemData* itemData = item->ItemData;
    const int inBench = inputItems->ItemTakeMaxStack(itemData, false).Count;
    // With 95 in the bench, a maxStack of 99 and 20 in the slot, min(20, 99 - 95) moves 4. The
    // test below asks for this amount, not the whole slot.
    const int amount = inBench > 0 ? std::min(item->Count, itemData->maxStack - inBench) : item->Count;
    if (amount > 0 && inputItems->IsCanItemAdd(itemData, amount)) {
      const engine::PrefsStore::Batch move = GetScene().Prefs().BeginBatch();
      inputItems->ItemAdd(itemData, amount);
      inventory->TakeFromSlot(item, amount);
      ItemDataChange.Raise(itemData);
    }
  }
  onItemsChange.Raise();
}

void Bench::TakeItems(const ItemData* itemData) {
  if (outputItems) TakeOut(*outputItems, itemData);
  onItemsChange.Raise();
}

void Bench::TakeInputItems(const ItemData* itemData) {
  if (inputItems) TakeOut(*inputItems, itemData);
  onItemsChange.Raise();
}

void Bench::TakeOut(ItemContainer& from, const ItemData* itemData) {
  Inventory* inventory = Inventory::Instance;
  if (itemData == nullptr || inventory == nullptr || !from.IsCanItemTake(itemData, 1)) return;
  const int count = from.ItemTakeMaxStack(itemData, false).Count;
  // The stack goes over whole or not at all, so the inventory is asked for the full count before
  // either side changes.
  if (!inventory->IsCanItemAdd(itemData, count)) return;
  const engine::PrefsStore::Batch move = GetScene().Prefs().BeginBatch();
  inventory->ItemAdd(itemData, count);
  from.ItemTakeMaxStack(itemData, true);
  ItemDataChange.Raise(itemData);
}

float Bench::SecondsLeft() const {
  if (phase_ != Phase::Making) return 0.0f;
  return std::max(endTime - GetScene().Time(), 0.0f);
}

float Bench::Progress() const {
  const Recipe* recipe = CraftedRecipe();
  if (recipe == nullptr) return 0.0f;
  if (phase_ != Phase::Making)
    return recipe->timeToCraft > 0.0f ? std::clamp(addedTime / recipe->timeToCraft, 0.0f, 1.0f) : 0.0f;
  if (timeToCraft <= 0.0f) return 1.0f;
  // With 3 of 5 seconds left this gives 1 - 3 / 5 = 0.4, the same as 4 banked of 10 recipe seconds
  // above, so the bar does not jump when production pauses or resumes.
  return std::clamp(1.0f - SecondsLeft() / timeToCraft, 0.0f, 1.0f);
}

void Bench::ShowIn(engine::SceneObject& window) {
  BenchView* view = ViewIn(window);
  if (view == nullptr) {
    engine::Log::Error("the window '" + window.Name() + "' has no CraftBuildingPanel to show a bench");
    return;
  }
  view->ShowBench(*this);
}

void Bench::Describe(engine::TypeBuilder<Bench>& type) {
  type.Base<Building>()
      .Field("recipeCrafter", &Bench::recipeCrafter)
      .Field("inputItems", &Bench::inputItems)
      .Field("outputItems", &Bench::outputItems)
      .Field("craftAnimator", &Bench::craftAnimator)
      .Field("craftSound", &Bench::craftSound)
      .Field("recipes", &Bench::recipes)
      .Field("currentRecipe", &Bench::currentRecipe)
      .Field("finishNowReward", &Bench::finishNowReward, engine::Bounds{-1, 100})
      .Operation("ChooseRecipe", &Bench::ChooseRecipe)
      .Operation("InstaCraft", &Bench::InstaCraft);
}

}  // namespace game
