#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/InventoryItem.h"

namespace game {

// The one way item lists, slot counts and progress flags reach the preference store. A saved
// item list is "Count1,...,CountN,Name1,...,NameN" in slot order with empty slots left out; a
// container without stacks has no value at all.
class SaveSystem : public engine::Component {
 public:
  // Set on creation; a second SaveSystem removes itself and this stays.
  static inline SaveSystem* Instance = nullptr;
  // Every definition a saved list may name; loading matches names against it, exactly.
  std::vector<const ItemData*> allItems;

  void SaveInventoryItems(const std::vector<Stack>& items, const std::string& key);
  // A stored list that does not follow the layout loads its well-formed stacks and writes one
  // error line naming the key.
  std::vector<InventoryItem> LoadItems(const std::string& key);
  int GetSlots(const std::string& key);
  void SetSlots(const std::string& key, int count);
  int GetSlotsLevel(const std::string& key);
  void SetSlotsLevel(const std::string& key, int level);
  bool IsIslandOpened(int index);
  void OpenIsland(int index);
  void Save(const std::string& key, int count);
  int Load(const std::string& key);
  bool HasKey(const std::string& key);
  bool IsSkinBuyed(int index);
  void SkinBuy(int index);
  int HouseLevel();
  void SetHouseLevel(int level);
  bool IsGuestExpired(const std::string& guestName);
  void GuestExpire(const std::string& guestName);
  bool IsTuttorialStepPassed(int index);
  void TuttorialStepPass(int index);

  // Makes the writes until the batch ends one change for the store.
  [[nodiscard]] engine::PrefsStore::Batch BeginBatch();

  static void Describe(engine::TypeBuilder<SaveSystem>& type);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::PrefsStore& Store();
};

}  // namespace game
