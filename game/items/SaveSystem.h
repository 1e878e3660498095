#pragma once

#include <string>
#include <vector>

#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/InventoryItem.h"
#include "game/items/StoredValues.h"

namespace game {

// The one way item lists, slot counts and progress flags reach the preference store. A saved
// item list is "Count1,...,CountN,Name1,...,NameN" in slot order with empty slots left out; a
// container without stacks has no value at all.
// A second SaveSystem removes itself and the first stays Instance.
class SaveSystem : public engine::SingleInstance<SaveSystem, engine::SecondCopy::DestroysItself> {
 public:
  // Every definition a saved list may name; loading matches names against it, exactly.
  std::vector<const ItemData*> allItems;

  void SaveInventoryItems(const std::vector<Stack>& items, const std::string& key);
  // A stored list that does not follow the layout loads its well-formed stacks; a stack of an
  // unknown item or of 0 units or fewer is dropped, one above its item's maxStack is cut to it.
  // Whatever was wrong goes into one error line naming the key; the stored text stays as it is.
  std::vector<InventoryItem> LoadItems(const std::string& key);
  // The container's slot count: its bought count when one is stored, bounded to authored..most.
  int GetSlots(const std::string& key, int authored, int most);
  void SetSlots(const std::string& key, int count);
  // The storage's upgrade level, 0..levels (levels: how many can be bought); a stored level
  // outside reads as the nearest end.
  int GetSlotsLevel(const std::string& key, int levels);
  void SetSlotsLevel(const std::string& key, int level);
  // A stored index into a list of `count` entries (a level, a skin, a locale, a task, a step):
  // 0 when absent, and 0 with an error line naming the key when outside the list.
  int LoadIndex(const std::string& key, int count);
  // The same for a list that starts again after its end (the tasks): the stored value modulo
  // `count`, whatever it is.
  int LoadCyclicIndex(const std::string& key, int count);
  bool IsIslandOpened(int index);
  void OpenIsland(int index);
  void Save(const std::string& key, int count);
  // The int under the key; absent, or a text there (an error line), reads 0.
  int Load(const std::string& key);
  bool HasKey(const std::string& key);
  bool IsSkinBuyed(int index);
  void SkinBuy(int index);
  // The house level, 0..levels (levels: how many upgrades there are); a stored level outside
  // reads as the nearest end, like the storage's.
  int HouseLevel(int levels);
  void SetHouseLevel(int level);
  // A guest's accepted mark, kept under its template's name whether given that or a copy's name.
  bool IsGuestExpired(const std::string& guestName);
  void GuestExpire(const std::string& guestName);
  // Whether a task's items were handed over and its reward is still to be claimed.
  bool IsTaskRewardPending();
  void SetTaskRewardPending(bool pending);
  bool IsTuttorialStepPassed(int index);
  void TuttorialStepPass(int index);

  // Makes the writes until the batch ends one change for the store.
  [[nodiscard]] engine::PrefsStore::Batch BeginBatch();

  static void Describe(engine::TypeBuilder<SaveSystem>& type);

 private:
  engine::PrefsStore& Store();
  StoredValues Stored();
};

}  // namespace game
