#include "engine/data/EngineTypes.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  registry.AddComponent<UiImage>("UiImage");
  registry.AddComponent<UiText>("UiText");
  registry.AddComponent<UiButton>("UiButton");
  registry.AddComponent<AnimationPlayer>("AnimationPlayer");
}

}  // namespace engine
