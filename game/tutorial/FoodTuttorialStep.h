#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/items/ItemData.h"

namespace game {

class FoodChooseButton;
class InventoryItemUI;

// The step that teaches eating: once berries are held it starts, then inside the energy panel a
// pointer marks each bag slot holding berries, a tap there moves it to the eat button, and eating
// passes the step through the pointer, which hides every pointer of the step. Berries already on
// the tray send the pointer to the eat button at once: a tap on the tray would give them back.
class FoodTuttorialStep : public engine::Component {
 public:
  // Step triggers of the food step's number.
  engine::Template pointer;
  engine::Template pointerEatButton;
  const ItemData* berriesData = nullptr;
  // Runs each time berries are found held while the step is shown.
  engine::ActionList startFoodStep;
  // The paw over the bag, shown once berries are held: it is kept standing on the bag slot that
  // holds them, wherever the bag lays that slot out. Optional.
  engine::Handle<engine::SceneObject> bagPointer;

  void CheckInventory();
  // Bound to the energy panel's opening.
  void CheckPanel();
  // The tap on a berries slot.
  void DeletePointer();
  // The tap on the eat button.
  void StepPass();

  // The pointer copy the step tracks: the last one it made.
  const engine::SceneObject* PointerOnScene() const { return pointerOnScene_.Get(); }

  static void Describe(engine::TypeBuilder<FoodTuttorialStep>& type);

 protected:
  void OnFirstActivated() override { CheckInventory(); }
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
  // After the frame's work, where the last layout left the bag's slots.
  void LateUpdate() override;

 private:
  void CheckPanelOnItemClick(InventoryItemUI* item);
  engine::Routine CheckPanelTimer();
  bool PointsAtEat() const;
  bool HoldsBerries(const FoodChooseButton* slot) const;
  void Subscribe(bool on);

  engine::Handle<engine::SceneObject> pointerOnScene_;
  // The copies placed on bag slots, tracked or not, so that they go once the berries are on the
  // tray.
  std::vector<engine::Handle<engine::SceneObject>> slotPointers_;
  bool subscribed_ = false;
};

}  // namespace game
