/*
 * Publishes the canvas through a static pointer.
 */
#include "game/ui/MainCanvas.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void MainCanvas::OnCreated() { Instance = this; }

void MainCanvas::OnDestroyed() {
  // An older canvas going away must not clear a newer one's registration.
  if (Instance == this) Instance = nullptr;
}

void MainCanvas::Describe(engine::TypeBuilder<MainCanvas>&) {}

}  // namespace game
