#pragma once

#include "engine/core/SceneObject.h"

namespace game {

// What a window can be opened for (a bench): the component on the object a window was asked to
// show fills the window's copy with itself. The window knows nothing of what it shows.
class WindowSubject {
 public:
  // Called once the copy is open and the world has been told; `window` is the copy.
  virtual void ShowIn(engine::SceneObject& window) = 0;

 protected:
  ~WindowSubject() = default;
};

}  // namespace game
