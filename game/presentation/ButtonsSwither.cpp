/*
 * Registers the button list and the empty choice action under their scene data names.
 */
#include "game/presentation/ButtonsSwither.h"

#include "engine/data/TypeRegistry.h"

namespace game {

void ButtonsSwither::Describe(engine::TypeBuilder<ButtonsSwither>& type) {
  type.Field("buttons", &ButtonsSwither::buttons).Operation("ChooseButton", &ButtonsSwither::ChooseButton);
}

}  // namespace game
