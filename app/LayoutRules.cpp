#include "app/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/LayoutPaws.h"
#include "app/LayoutScreen.h"
#include "app/ScreenCover.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace app {
namespace {

std::string RoundPixels(float value) { return std::to_string(std::lround(value)); }

bool Holds(const ScreenBox& outer, const ScreenBox& inner) {
  return inner.left >= outer.left - kEdgeSlack && inner.right <= outer.right + kEdgeSlack &&
         inner.top >= outer.top - kEdgeSlack && inner.bottom <= outer.bottom + kEdgeSlack;
}

// Whether the cover belongs to a panel laid over the whole element, within what holds them both
// (a window's list dropped down over its cells): covering the element is what that panel is for.
bool LaidOver(LayoutScreen& screen, const engine::SceneObject& cover, const engine::SceneObject& object,
              const ScreenBox& box) {
  for (const engine::SceneObject* panel = cover.Parent(); panel != nullptr; panel = panel->Parent()) {
    if (IsWithin(object, *panel)) return false;
    const auto* image = panel->Get<engine::UiImage>();
    ScreenBox at;
    if (image && image->IsEnabled() && ScreenBoxOf(screen.scene, *panel, at) && Holds(at, box)) return true;
  }
  return false;
}

void CheckElement(LayoutScreen& screen, engine::SceneObject& object, bool inTheWorld) {
  ScreenBox box;
  if (!ScreenBoxOf(screen.scene, object, box) || FillsTheScreen(screen, object)) return;
  // Wholly out of sight is parked there (a banner waiting to slide in), not cut by the edge.
  if (box.right <= 0.0f || box.left >= screen.width || box.bottom <= 0.0f || box.top >= screen.height) return;
  // A sign in the world scrolls with it: the edge cuts it as the camera moves.
  const bool cut = box.left < -kEdgeSlack || box.top < -kEdgeSlack || box.right > screen.width + kEdgeSlack ||
                   box.bottom > screen.height + kEdgeSlack;
  if (cut && inTheWorld) return;
  if (cut) {
    screen.Fault(object, "leaves the screen: it lies at " + RoundPixels(box.left) + "," +
                             RoundPixels(box.top) + " to " + RoundPixels(box.right) + "," +
                             RoundPixels(box.bottom));
    return;
  }
  // Its centre and the middles of its four quarters: a neighbour over a corner of a button takes
  // the presses meant for that corner.
  const auto* rect = object.Get<engine::UiRect>();
  const engine::Box local = rect->LocalBox();
  for (const engine::Vec2 at :
       {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.25f, 0.25f}, engine::Vec2{0.75f, 0.25f},
        engine::Vec2{0.25f, 0.75f}, engine::Vec2{0.75f, 0.75f}}) {
    const engine::Vec3 world =
        object.LocalToWorld({local.x + local.w * at.x, local.y + local.h * at.y, 0.0f});
    const engine::SceneObject* cover = CoverOf(screen.scene, object, world);
    if (cover == nullptr || FillsTheScreen(screen, *cover)) continue;
    if (!LaidOver(screen, *cover, object, box))
      screen.Fault(object, "is covered by " + PlayPathOf(screen.scene, *cover));
    return;
  }
}

// Where a line's letters show: as wide as the line is drawn, placed in its box by its alignment,
// and as tall as its small letters, the band that reads as the text.
ScreenBox Ink(const engine::TextDraw& line, int width) {
  const float w = static_cast<float>(width);
  float left = line.x + (line.w - w) * 0.5f;
  if (line.align == engine::TextAlign::Left) left = line.x;
  if (line.align == engine::TextAlign::Right) left = line.x + line.w - w;
  const float middle = line.y + line.h * 0.5f;
  constexpr float kSmallLetters = 0.25f;  // half the height of a small letter, as a share of the size
  return {left, middle - line.pixelSize * kSmallLetters, left + w, middle + line.pixelSize * kSmallLetters};
}

// The element a player can press that the letters run into, other than one the text belongs to
// (a button's own label) or that belongs to the text, and other than one lying over the middle of
// the text's box, which covers the text rather than meets it; nullptr when none.
const engine::SceneObject* RunsInto(LayoutScreen& screen, const engine::SceneObject& text,
                                    const engine::TextDraw& box, const ScreenBox& ink) {
  const engine::Vec2 middle{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
  for (const engine::SceneObject* element : screen.pressable) {
    if (IsWithin(text, *element) || IsWithin(*element, text)) continue;
    ScreenBox at;
    if (!ScreenBoxOf(screen.scene, *element, at)) continue;
    const bool overMiddle =
        middle.x >= at.left && middle.x <= at.right && middle.y >= at.top && middle.y <= at.bottom;
    if (!overMiddle && std::min(ink.right, at.right) - std::max(ink.left, at.left) > 1.0f &&
        std::min(ink.bottom, at.bottom) - std::max(ink.top, at.top) > 1.0f)
      return element;
  }
  return nullptr;
}

void CheckText(LayoutScreen& screen, const engine::UiText& text, const engine::Camera& camera) {
  if (!text.IsEnabled() || text.ShownText().empty() || text.color.a <= 0.0f) return;
  const engine::TextDraw draw = engine::TextDrawOf(text, camera);
  if (draw.x + draw.w <= 0.0f || draw.x >= screen.width || draw.y + draw.h <= 0.0f || draw.y >= screen.height)
    return;
  const float scale = std::min(screen.width / kReferenceWidth, screen.height / kReferenceHeight);
  const float least = kMinTextPixels * scale;
  for (const engine::TextDraw& line : screen.texts->LayOut(draw)) {
    const int width = screen.texts->TextWidth(line.text, line.pixelSize);
    if (static_cast<float>(width) > line.w + 1.0f || line.pixelSize > line.h + 1.0f) {
      screen.Fault(text.Object(), "overflows its box: \"" + line.text + "\" takes " + std::to_string(width) +
                                      "x" + RoundPixels(line.pixelSize) + " px in " + RoundPixels(line.w) +
                                      "x" + RoundPixels(line.h));
      return;
    }
    if (std::lround(line.pixelSize) < std::lround(least)) {
      screen.Fault(text.Object(), "is drawn at " + RoundPixels(line.pixelSize) + " px, under the least of " +
                                      RoundPixels(least) + " px: \"" + line.text + "\"");
      return;
    }
    if (const engine::SceneObject* under = RunsInto(screen, text.Object(), draw, Ink(line, width))) {
      screen.Fault(text.Object(),
                   "runs into " + PlayPathOf(screen.scene, *under) + ": \"" + line.text + "\"");
      return;
    }
  }
}

void Visit(LayoutScreen& screen, engine::SceneObject& object, const engine::Camera& camera, bool blocked,
           bool inTheWorld) {
  if (!object.IsActiveInScene()) return;
  if (const auto* group = object.Get<engine::UiGroup>();
      group && group->IsEnabled() && !group->blocksRaycasts)
    blocked = true;
  if (!screen.behindBackdrop.contains(&object)) {
    if (object.Name() == kPawName) CheckPaw(screen, object);
    if (!blocked && IsPressable(object)) CheckElement(screen, object, inTheWorld);
    if (const auto* text = object.Get<engine::UiText>(); text && object.Get<engine::UiRect>())
      CheckText(screen, *text, camera);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    Visit(screen, object.Child(i), camera, blocked, inTheWorld);
}

}  // namespace

std::vector<LayoutFault> CheckScreen(engine::Scene& scene, engine::SdlRenderer& texts) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (camera == nullptr) return {};
  LayoutScreen screen(scene, &texts);
  for (engine::Canvas* canvas : engine::CanvasesInOrder(scene))
    Visit(screen, canvas->Object(), *camera, false, canvas->worldSpace && canvas->underInterface);
  return screen.faults;
}

}  // namespace app
