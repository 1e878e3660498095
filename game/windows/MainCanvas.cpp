#include "game/windows/MainCanvas.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void MainCanvas::Describe(engine::TypeBuilder<MainCanvas>&) {}

}  // namespace game
