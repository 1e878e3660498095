#include "game/world/IslandOpen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/items/SaveSystem.h"

namespace game {

bool IslandOpen::IsOpen() const {
  return SaveSystem::Instance != nullptr && SaveSystem::Instance->IsIslandOpened(islandIndex);
}

void IslandOpen::OnFirstActivated() {
  if (!navMeshSurface)
    navMeshSurface = engine::Handle<engine::NavSurface>(GetScene().FindFirstActive<engine::NavSurface>());
  if (!IsOpen()) return;
  ShowIsland();
  // Written again in the one form the game writes, whatever form of "open" was stored.
  SaveSystem::Instance->OpenIsland(islandIndex);
}

void IslandOpen::ShowIsland() {
  onOpenIsland.Invoke();
  // A surface that has not started yet builds from the shapes shown now when it does; at a launch
  // with every island open that spares three whole rebuilds.
  if (navMeshSurface && navMeshSurface->HasStarted()) navMeshSurface->Rebuild();
}

void IslandOpen::IslandBuy() {
  // A second tap on a sign that is still fading, or a stale button, must not charge twice.
  if (IsOpen()) return;
  Inventory* bag = Inventory::Instance;
  const engine::Vec3 here = Object().WorldPosition();
  if (bag == nullptr || !bag->IsCanItemTake(costItem.ItemData, costItem.Count)) {
    if (notEnoughPopUp.IsSet()) notEnoughPopUp.Instantiate(GetScene(), here);
    return;
  }
  {
    // The price and the open mark land together, or a kill between them loses the planks.
    const engine::PrefsStore::Batch oneChange = GetScene().Prefs().BeginBatch();
    bag->ItemTake(costItem.ItemData, costItem.Count);
    if (SaveSystem::Instance != nullptr) SaveSystem::Instance->OpenIsland(islandIndex);
  }
  if (animatedObject.IsSet()) animatedObject.Instantiate(GetScene(), here);
  ShowIsland();
  analyticEvent.Invoke();
}

void IslandOpen::Describe(engine::TypeBuilder<IslandOpen>& type) {
  type.Field("navMeshSurface", &IslandOpen::navMeshSurface)
      .Field("onOpenIsland", &IslandOpen::onOpenIsland)
      .Field("analyticEvent", &IslandOpen::analyticEvent)
      .Field("costItem", &IslandOpen::costItem)
      .Field("notEnoughPopUp", &IslandOpen::notEnoughPopUp)
      .Field("islandIndex", &IslandOpen::islandIndex, engine::Bounds{0, 1000000})
      .Field("animatedObject", &IslandOpen::animatedObject)
      .Operation("IslandBuy", &IslandOpen::IslandBuy);
}

}  // namespace game
