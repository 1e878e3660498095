#include "game/interact/GatheredInteractables.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/character/AIMover.h"
#include "game/character/EnergyManager.h"
#include "game/items/Counts.h"
#include "game/widgets/CluePopUp.h"
#include "game/widgets/ToolPopUp.h"

namespace game {

void GatheredInteractables::OnFirstActivated() {
  health = startHealth;
  for (std::size_t i = 0; i < neededTools.size(); ++i) {
    // The cast gives null for an unset entry as well as for an item that is no tool, so both are
    // reported; HeldTool skips them by the same test.
    if (dynamic_cast<const ToolData*>(neededTools[i]) != nullptr) continue;
    engine::Log::Error("resource node '" + Object().Path() + "': neededTools[" + std::to_string(i) + "] " +
                       (neededTools[i] ? "'" + neededTools[i]->Name + "'" : std::string("(unset)")) +
                       " is not a tool and is never used");
  }
  AIMover::OnGoing.Add(this, &GatheredInteractables::Stop);
}

void GatheredInteractables::OnHidden() { Stop(); }

void GatheredInteractables::OnDestroyed() { AIMover::OnGoing.Remove(this, &GatheredInteractables::Stop); }

const ToolData* GatheredInteractables::HeldTool() const {
  const Inventory* inventory = Inventory::Instance;
  if (inventory == nullptr) return nullptr;
  for (const ItemData* needed : neededTools) {
    const auto* tool = dynamic_cast<const ToolData*>(needed);
    if (tool != nullptr && inventory->IsCanItemTake(tool, 1)) return tool;
  }
  return nullptr;
}

void GatheredInteractables::InteractEffect() {
  if (!HasRoomFor(items)) {
    ShowPopUp(inventoryFullPopUp);
    return;
  }
  // ShowToolNeeded reads the first entry of neededTools, so an empty list must leave here.
  if (neededTools.empty()) return;
  if (HeldTool() != nullptr) {
    // A second use during the work must not start another routine, or two would hit the same node
    // side by side.
    if (!gatherRoutine.IsRunning()) gatherRoutine = StartRoutine(Gather());
    return;
  }
  ShowToolNeeded();
}

engine::Routine GatheredInteractables::Gather() {
  while (health > 0) {
    const ToolData* tool = HeldTool();
    if (tool == nullptr) {
      ShowToolNeeded();
      Stop();
      co_return;
    }
    EnergyManager* energy = EnergyManager::Instance;
    if (energy != nullptr && !energy->CanTakeEnergy(energyForHit)) {
      ShowPopUp(energyPopUp);
      Stop();
      co_return;
    }
    ShowIndicator(*tool);
    co_await engine::Seconds(timeBetweenGathering);

    // A tool thrown away during the wait lands no hit: the next round chooses the tool again.
    Inventory* inventory = Inventory::Instance;
    if (inventory == nullptr || !inventory->IsCanItemTake(tool, 1)) continue;
    // The bag may have filled since the work began (a gift, a reward): a last hit whose items have
    // no room is refused whole, costing nothing, and the node keeps its items and its damage.
    if (SubtractCounts(health, tool->Damage) <= 0 && !HasRoomFor(items)) {
      ShowPopUp(inventoryFullPopUp);
      Stop();
      co_return;
    }
    // The energy, the tool unit and, with the last hit, the items it earned are one change of
    // the store: a kill at any moment keeps all of the hit or none of it.
    const engine::PrefsStore::Batch hit = GetScene().Prefs().BeginBatch();
    if (EnergyManager* spent = EnergyManager::Instance) spent->TakeEnergy(energyForHit);
    inventory->ItemTake(tool, 1);
    PlayIfSet(gatherSound);
    health = SubtractCounts(health, tool->Damage);
    if (health <= 0) {
      UsedUp();
      co_return;
    }
  }
  // Reached only by a node authored without health: it gives its items without a hit.
  UsedUp();
}

// Pays out and makes the node fresh again. The health is refilled before the base effect, so the
// list bound there already sees a full node.
void GatheredInteractables::UsedUp() {
  HideIndicator();
  PlayIfSet(getSound);
  GiveItems(items, popUp, popUpTime);
  health = startHealth;
  gatherRoutine = engine::RoutineHandle();
  Interactable::InteractEffect();
}

// The cat setting off calls this on idle nodes too, so it has to work with nothing running and no
// indicator shown.
void GatheredInteractables::Stop() {
  gatherRoutine.Stop();
  gatherRoutine = engine::RoutineHandle();
  HideIndicator();
}

void GatheredInteractables::ShowToolNeeded() {
  if (engine::SceneObject* copy = ShowPopUp(toolNeededPopUp))
    if (auto* hint = copy->GetInChildren<CluePopUp>())
      hint->SetPopUp(neededTools.front() ? neededTools.front()->Sprite : engine::SpriteRef{});
}

void GatheredInteractables::ShowIndicator(const ToolData& tool) {
  // One indicator serves the whole job: a later round reuses the copy on the scene and gives it
  // the current tool and the wait time.
  if (!toolPopUpOnScene) toolPopUpOnScene = ShowPopUp(toolPopUp);
  if (!toolPopUpOnScene) return;
  if (auto* indicator = toolPopUpOnScene->GetInChildren<ToolPopUp>())
    indicator->SetPopUp(tool.Sprite, timeBetweenGathering);
}

void GatheredInteractables::HideIndicator() {
  if (toolPopUpOnScene) GetScene().Destroy(*toolPopUpOnScene);
  toolPopUpOnScene = nullptr;
}

void GatheredInteractables::Describe(engine::TypeBuilder<GatheredInteractables>& type) {
  type.Base<Interactable>()
      .Field("items", &GatheredInteractables::items)
      .Field("popUp", &GatheredInteractables::popUp)
      .Field("toolPopUp", &GatheredInteractables::toolPopUp)
      .Field("popUpTime", &GatheredInteractables::popUpTime, engine::Bounds{0, 60})
      .Field("startHealth", &GatheredInteractables::startHealth, engine::Bounds{1, 100000})
      .Field("timeBetweenGathering", &GatheredInteractables::timeBetweenGathering, engine::Bounds{0, 3600})
      .Field("neededTools", &GatheredInteractables::neededTools)
      .Field("energyForHit", &GatheredInteractables::energyForHit, engine::Bounds{0, 100000})
      .Field("gatherSound", &GatheredInteractables::gatherSound)
      .Field("getSound", &GatheredInteractables::getSound)
      .Field("toolNeededPopUp", &GatheredInteractables::toolNeededPopUp)
      .Field("energyPopUp", &GatheredInteractables::energyPopUp)
      .Field("inventoryFullPopUp", &GatheredInteractables::inventoryFullPopUp);
}

}  // namespace game
