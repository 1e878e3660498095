#include "game/widgets/BackDragPanelSwitcher.h"

#include "engine/data/TypeRegistry.h"
#include "game/widgets/ItemPointerInteract.h"

namespace game {

void BackDragPanelSwitcher::OnFirstActivated() {
  ItemPointerInteract::OnDragSwitch.Add(this, &BackDragPanelSwitcher::OnDragSwitch);
}

void BackDragPanelSwitcher::OnDestroyed() {
  ItemPointerInteract::OnDragSwitch.Remove(this, &BackDragPanelSwitcher::OnDragSwitch);
}

void BackDragPanelSwitcher::OnDragSwitch(bool dragging) {
  if (panelImage) panelImage->raycastTarget = dragging;
}

void BackDragPanelSwitcher::Describe(engine::TypeBuilder<BackDragPanelSwitcher>& type) {
  type.Field("panelImage", &BackDragPanelSwitcher::panelImage);
}

}  // namespace game
