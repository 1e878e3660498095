#include "game/widgets/SelfClosingPopUp.h"

#include "engine/core/Scene.h"

namespace game {

void SelfClosingPopUp::OnFirstActivated() { GetScene().Destroy(Object(), kLifetime); }

}  // namespace game
