/*
 * Fills a type registry with the engine's built-in components, pairing each class with the text
 * that scene data gives as a component's "type". Content::ReadComponent looks that text up while
 * objects are built, so this has to run on the same registry before any scene or template copy is
 * read from data.
 */
#include "engine/data/EngineTypes.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioChannel.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {

// Each text is part of the data format: after changing one, content that still uses the old text
// fails with "unknown component type".
void RegisterEngineTypes(TypeRegistry& registry) {
  registry.AddComponent<Camera>("Camera");
  registry.AddComponent<BoxCollider2D>("BoxCollider2D");
  registry.AddComponent<CircleCollider2D>("CircleCollider2D");
  registry.AddComponent<PolygonCollider2D>("PolygonCollider2D");
  registry.AddComponent<SpriteView>("SpriteView");
  registry.AddComponent<Canvas>("Canvas");
  registry.AddComponent<UiRect>("UiRect");
  registry.AddComponent<UiGroup>("UiGroup");
  registry.AddComponent<HorizontalLayout>("HorizontalLayout");
  registry.AddComponent<VerticalLayout>("VerticalLayout");
  registry.AddComponent<GridLayout>("GridLayout");
  registry.AddComponent<UiImage>("UiImage");
  registry.AddComponent<UiText>("UiText");
  registry.AddComponent<UiButton>("UiButton");
  registry.AddComponent<AnimationPlayer>("AnimationPlayer");
  registry.AddComponent<AudioChannel>("AudioChannel");
  registry.AddComponent<NavSurface>("NavSurface");
  registry.AddComponent<NavAgent>("NavAgent");
}

}  // namespace engine
