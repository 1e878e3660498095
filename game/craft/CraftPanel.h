#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"

namespace game {

// A row of tab buttons that reopens on the tab chosen last in this run of the game.
class CraftPanel : public engine::Component {
 public:
  std::vector<engine::Handle<engine::UiButton>> buttons;

  // The tab chosen last; shared by every tab row, never saved.
  static inline engine::SceneStatic<int> buttonIndex{0};

  // Bound to each tab button with its own index.
  void SetIndex(int index) { buttonIndex = index; }

  static void Describe(engine::TypeBuilder<CraftPanel>& type);

 protected:
  // Runs the chosen tab's clicks again. An index this row has no button for, left by a row with
  // more tabs, opens the first tab.
  void OnFirstActivated() override;
};

}  // namespace game
