#include "app/LayoutScreen.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "app/ScreenCover.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace app {
namespace {

constexpr engine::PointerKind kPressKinds[] = {engine::kPointerDown, engine::kPointerClick,
                                               engine::kBeginDrag, engine::kDrop};

// Presses reach the element: no group on it or above it lets them through.
bool TakesPresses(const engine::SceneObject& object) {
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent())
    if (const auto* group = at->Get<engine::UiGroup>(); group && group->IsEnabled() && !group->blocksRaycasts)
      return false;
  return true;
}

// The elements that show a picture or a text, in the order they are drawn.
void CollectDrawn(engine::SceneObject& object, std::vector<engine::SceneObject*>& out) {
  if (!object.IsActiveInScene()) return;
  if (object.Get<engine::UiRect>() && (object.Get<engine::UiImage>() || object.Get<engine::UiText>()))
    out.push_back(&object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectDrawn(object.Child(i), out);
}

bool IsBackdrop(const LayoutScreen& screen, engine::SceneObject& object) {
  const auto* image = object.Get<engine::UiImage>();
  return image && image->IsEnabled() && image->raycastTarget && TakesPresses(object) &&
         FillsTheScreen(screen, object);
}

}  // namespace

LayoutScreen::LayoutScreen(engine::Scene& on, engine::SdlRenderer* measures)
    : scene(on),
      texts(measures),
      width(static_cast<float>(on.GetPlatform().display.pixelWidth)),
      height(static_cast<float>(on.GetPlatform().display.pixelHeight)) {
  std::vector<engine::SceneObject*> drawn;
  // The interface lies over the signs in the world: its letters cover them rather than meet them.
  std::set<const engine::SceneObject*> inTheWorld;
  for (engine::Canvas* canvas : engine::CanvasesInOrder(scene)) {
    const std::size_t first = drawn.size();
    CollectDrawn(canvas->Object(), drawn);
    if (canvas->worldSpace && canvas->underInterface)
      inTheWorld.insert(drawn.begin() + static_cast<std::ptrdiff_t>(first), drawn.end());
  }
  for (std::size_t i = drawn.size(); i-- > 0;)
    if (IsBackdrop(*this, *drawn[i])) {
      behindBackdrop.insert(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  for (engine::SceneObject* object : drawn)
    if (!behindBackdrop.contains(object) && !inTheWorld.contains(object) && IsPressable(*object) &&
        TakesPresses(*object) && !IsBackdrop(*this, *object))
      pressable.push_back(object);
}

void LayoutScreen::Fault(const engine::SceneObject& object, std::string what) {
  faults.push_back({PlayPathOf(scene, object), std::move(what)});
}

bool IsPressable(engine::SceneObject& object) {
  const auto* image = object.Get<engine::UiImage>();
  if (image == nullptr || !image->IsEnabled() || !image->raycastTarget ||
      object.Get<engine::UiRect>() == nullptr)
    return false;
  return std::any_of(std::begin(kPressKinds), std::end(kPressKinds), [&object](engine::PointerKind kind) {
    const engine::Component* handler = engine::FindPointerHandler(&object, kind);
    return handler != nullptr && &handler->Object() == &object;
  });
}

bool FillsTheScreen(const LayoutScreen& screen, const engine::SceneObject& object) {
  ScreenBox box;
  return ScreenBoxOf(screen.scene, object, box) && box.left <= kEdgeSlack && box.top <= kEdgeSlack &&
         box.right >= screen.width - kEdgeSlack && box.bottom >= screen.height - kEdgeSlack;
}

}  // namespace app
