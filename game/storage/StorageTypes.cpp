#include "game/storage/StorageTypes.h"

#include "game/storage/StorageBounce.h"
#include "game/storage/StorageItemUI.h"
#include "game/storage/StoragePanel.h"

namespace game {

void RegisterStorageTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<StoragePanel>("StoragePanel");
  registry.AddComponent<StorageItemUI>("StorageItemUI");
  registry.AddComponent<StorageBounce>("StorageBounce");
}

}  // namespace game
