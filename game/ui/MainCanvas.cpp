#include "game/ui/MainCanvas.h"

namespace game {

void MainCanvas::OnCreated() { Instance = this; }

void MainCanvas::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
