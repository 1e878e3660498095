#include "game/interact/InteractTypes.h"

#include "game/interact/Building.h"
#include "game/interact/Chest.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/Interactable.h"
#include "game/interact/Interactor.h"
#include "game/interact/LogInteractable.h"
#include "game/interact/LootItems.h"
#include "game/interact/MaxCountInteractables.h"
#include "game/interact/TakedInteractable.h"
#include "game/interact/TakedWithMaxCount.h"
#include "game/interact/TouchControl.h"

namespace game {

void RegisterInteractTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<TouchControl>("TouchControl");
  registry.AddComponent<Interactor>("Interactor");
  registry.AddComponent<Interactable>("Interactable");
  registry.AddComponent<Building>("Building");
  registry.AddComponent<LogInteractable>("LogInteractable");
  registry.AddComponent<GatheredInteractables>("GatheredInteractables");
  registry.AddComponent<TakedInteractable>("TakedInteractable");
  registry.AddComponent<Chest>("Chest");
  registry.AddComponent<MaxCountInteractables>("MaxCountInteractables");
  registry.AddComponent<LootItems>("LootItems");
  registry.AddComponent<TakedWithMaxCount>("TakedWithMaxCount");
}

}  // namespace game
