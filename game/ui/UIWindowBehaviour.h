#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The game's windows. While one is open a tap belongs to the window, never to the world behind it,
// and the cat cannot be sent walking.
class UIWindowBehaviour : public engine::Component {
 public:
  // One flag for every window, because the world asks "is any window open", not which one.
  static inline bool IsWindowOpen = false;

  static void Describe(engine::TypeBuilder<UIWindowBehaviour>&);

 protected:
  // A window is open while its object is shown.
  void OnShown() override { SetOpen(true); }
  void OnHidden() override { SetOpen(false); }

 private:
  static void SetOpen(bool open);
};

}  // namespace game
