#include "game/widgets/ToolPopUp.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void ToolPopUp::SetPopUp(engine::SpriteRef sprite, float speed) {
  if (icon) icon->SetSprite(std::move(sprite));
  if (!animator) return;
  if (speed <= 0.0f) {
    engine::Log::Error("tool pop-up on '" + Object().Path() + "' asked for a use of " +
                       std::to_string(speed) + " s; the animation keeps its speed");
    return;
  }
  animator->SetSpeed(1.0f / speed);
}

void ToolPopUp::Describe(engine::TypeBuilder<ToolPopUp>& type) {
  type.Field("icon", &ToolPopUp::icon).Field("animator", &ToolPopUp::animator);
}

}  // namespace game
