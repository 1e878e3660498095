/*
 * Replays the click of the remembered tab when the row is first activated.
 */
#include "game/craft/CraftPanel.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void CraftPanel::OnFirstActivated() {
  if (buttons.empty()) return;
  // The sign is tested before the cast, because a negative index would become a huge unsigned one.
  // With 3 buttons, index 4 gives tab 0.
  const bool inRange = buttonIndex >= 0 && static_cast<std::size_t>(buttonIndex) < buttons.size();
  const engine::UiButton* tab = buttons[inRange ? static_cast<std::size_t>(buttonIndex) : 0].Get();
  if (tab != nullptr) tab->onClick.Invoke();
}

void CraftPanel::Describe(engine::TypeBuilder<CraftPanel>& type) {
  type.Field("buttons", &CraftPanel::buttons).Operation("SetIndex", &CraftPanel::SetIndex);
}

}  // namespace game
