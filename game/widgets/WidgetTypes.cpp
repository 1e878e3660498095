#include "game/widgets/WidgetTypes.h"

#include "game/widgets/BackDragPanelSwitcher.h"
#include "game/widgets/ClickOnItem.h"
#include "game/widgets/CluePopUp.h"
#include "game/widgets/DeleteButton.h"
#include "game/widgets/DragItem.h"
#include "game/widgets/InventoryFullEvent.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/widgets/ItemAddOnDrag.h"
#include "game/widgets/ItemAddPopUp.h"
#include "game/widgets/ItemDragSwitch.h"
#include "game/widgets/ItemPointerInteract.h"
#include "game/widgets/KeepOnScreen.h"
#include "game/widgets/OpenUrlButton.h"
#include "game/widgets/ToolPopUp.h"

namespace game {

void RegisterWidgetTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<InventoryItemUI>("InventoryItemUI");
  registry.AddComponent<DeleteButton>("DeleteButton");
  registry.AddComponent<ItemPointerInteract>("ItemPointerInteract");
  registry.AddComponent<ItemAddOnDrag>("ItemAddOnDrag");
  registry.AddComponent<BackDragPanelSwitcher>("BackDragPanelSwitcher");
  registry.AddComponent<ClickOnItem>("ClickOnItem");
  registry.AddComponent<DragItem>("DragItem");
  registry.AddComponent<ItemDragSwitch>("ItemDragSwitch");
  registry.AddComponent<CluePopUp>("CluePopUp");
  registry.AddComponent<ItemAddPopUp>("ItemAddPopUp");
  registry.AddComponent<KeepOnScreen>("KeepOnScreen");
  registry.AddComponent<ToolPopUp>("ToolPopUp");
  registry.AddComponent<InventoryFullEvent>("InventoryFullEvent");
  registry.AddComponent<OpenUrlButton>("OpenUrlButton");
}

}  // namespace game
