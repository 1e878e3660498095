#include "engine/render/RenderTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.AddComponent<Camera>("Camera");
  registry.AddComponent<SpriteView>("SpriteView");
}

}  // namespace engine
