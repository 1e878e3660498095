#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"

namespace game {

// A panel behind the windows that catches presses only while an icon is carried, so that a
// release over empty space lands on it rather than on the world below.
class BackDragPanelSwitcher : public engine::Component {
 public:
  engine::Handle<engine::UiImage> panelImage;

  static void Describe(engine::TypeBuilder<BackDragPanelSwitcher>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OnDragSwitch(bool dragging);
};

}  // namespace game
