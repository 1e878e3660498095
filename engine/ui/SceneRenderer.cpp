#include "engine/ui/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RunningList.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// How a disabled button and a pressed one are tinted.
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.75f};
constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1.0f};

// How far under a whole pixel a computed size may fall and still count as that pixel.
constexpr float kPixelSlack = 0.01f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where a box of an object's plane shows on screen: centre, size in pixels, rotation.
struct ScreenBox {
  Vec2 centre;
  float w, h, rotation;
  bool mirrored;
};

ScreenBox Project(const SceneObject& object, const Box& box, const Camera& camera) {
  const Vec3 centre = object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  const Vec3 right = object.LocalToWorld({box.x + box.w, box.y + box.h * 0.5f, 0.0f});
  const Vec3 top = object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h, 0.0f});
  const float ppu = camera.PixelsPerUnit();
  const Vec3 across = right - centre;
  const Vec3 up = top - centre;
  // An odd number of turned-around parents shows the box from behind.
  const bool mirrored = across.x * up.y - across.y * up.x < 0.0f;
  // Seen from behind, the box's own right points left; its angle is measured from there.
  const Vec3 facing = mirrored ? centre - right : across;
  return {camera.WorldToScreen(centre), 2.0f * Length(across) * ppu, 2.0f * Length(up) * ppu,
          std::atan2(facing.y, facing.x) * 180.0f / 3.14159265f, mirrored};
}

// The text as the renderer is asked to draw it in its box on screen, faded by `alpha`.
TextDraw TextDrawIn(const UiText& text, const ScreenBox& box, float alpha) {
  // The text's size is in canvas units; its box height in pixels over its height in units
  // gives the scale.
  const UiRect* rect = text.Object().Get<UiRect>();
  const float unitsHigh = rect && rect->Height() > 0.0f ? rect->Height() : 1.0f;
  TextDraw draw;
  draw.text = text.ShownText();
  draw.x = box.centre.x - box.w * 0.5f;
  draw.y = box.centre.y - box.h * 0.5f;
  draw.w = box.w;
  draw.h = box.h;
  const float pixelsPerUnit = box.h / unitsHigh;
  // The least size in whole pixels, rounded up: a size a float's error puts a hair under it
  // would otherwise round down to the pixel below.
  draw.minPixelSize = std::ceil(UiText::kLeastSize * pixelsPerUnit - kPixelSlack);
  // A text made at the least size keeps to its whole pixels too; one made under it is drawn as
  // made, for the layout check to name.
  draw.pixelSize = text.size * pixelsPerUnit;
  if (text.size >= UiText::kLeastSize) draw.pixelSize = std::max(draw.pixelSize, draw.minPixelSize);
  draw.color = text.color;
  draw.color.a *= alpha;
  draw.align = text.alignment;
  draw.outline = text.outlineColor;
  draw.outline.a *= alpha;
  draw.outlinePixels = text.outlineWidth * pixelsPerUnit;
  draw.wrap = text.wrap;
  return draw;
}

class UiPainter {
 public:
  UiPainter(Renderer& renderer, const Camera& camera) : renderer_(renderer), camera_(camera) {}

  void Paint(SceneObject& object, float alpha, bool root = true) {
    if (!object.IsActiveInScene()) return;
    // A canvas inside this one draws in its own turn.
    if (!root && object.Get<Canvas>() != nullptr) return;
    if (const UiGroup* group = object.Get<UiGroup>(); group && group->IsEnabled()) alpha *= group->alpha;
    if (const UiRect* rect = object.Get<UiRect>()) {
      const ScreenBox box = Project(object, rect->LocalBox(), camera_);
      if (const UiImage* image = object.Get<UiImage>(); image && image->IsEnabled())
        PaintImage(object, *image, box, alpha);
      if (const UiText* text = object.Get<UiText>(); text && text->IsEnabled()) PaintText(*text, box, alpha);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Paint(object.Child(i), alpha, false);
  }

 private:
  void PaintImage(const SceneObject& object, const UiImage& image, const ScreenBox& box, float alpha) {
    Color color = image.color;
    if (const UiButton* button = object.Get<UiButton>()) {
      if (!button->interactable || button->greyed)
        color = Multiply(color, kDisabledTint);
      else if (button->IsPressed())
        color = Multiply(color, kPressedTint);
    }
    color.a *= alpha;
    SpriteDraw draw;
    draw.sprite = image.sprite.id;
    draw.x = box.centre.x;
    draw.y = box.centre.y;
    draw.w = box.w;
    draw.h = box.h;
    draw.rotation = box.rotation;
    draw.flipX = box.mirrored;
    draw.color = color;
    draw.fillAmount = image.fillAmount;
    renderer_.DrawSprite(draw);
  }

  void PaintText(const UiText& text, const ScreenBox& box, float alpha) {
    if (text.ShownText().empty()) return;
    renderer_.DrawText(TextDrawIn(text, box, alpha));
  }

  Renderer& renderer_;
  const Camera& camera_;
};

void PaintSprites(Scene& scene, Renderer& renderer, const Camera& camera) {
  std::vector<SpriteView*> sprites = RunningList<SpriteView>::Of(scene);
  SortInSceneOrder(
      sprites, [](const SpriteView* a, const SpriteView* b) { return a->sortingOrder < b->sortingOrder; });
  for (const SpriteView* view : sprites) {
    const Vec2 size = view->DrawnSize();
    const Box box{-size.x * view->pivot.x, -size.y * view->pivot.y, size.x, size.y};
    const ScreenBox screen = Project(view->Object(), box, camera);
    SpriteDraw draw;
    draw.sprite = view->sprite.id;
    draw.x = screen.centre.x;
    draw.y = screen.centre.y;
    draw.w = screen.w;
    draw.h = screen.h;
    draw.rotation = screen.rotation;
    draw.color = view->color;
    draw.flipX = view->flipX != screen.mirrored;
    renderer.DrawSprite(draw);
  }
}

}  // namespace

TextDraw TextDrawOf(const UiText& text, const Camera& camera) {
  const UiRect* rect = text.Object().Get<UiRect>();
  return TextDrawIn(text, Project(text.Object(), rect ? rect->LocalBox() : Box{}, camera), 1.0f);
}

void DrawScene(Scene& scene, const std::vector<Canvas*>& canvases) {
  Renderer& renderer = scene.GetPlatform().GetRenderer();
  if (!renderer.Draws()) return;
  const Camera* camera = Camera::Main(scene);
  renderer.BeginFrame(camera ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f});
  if (camera != nullptr) {
    PaintSprites(scene, renderer, *camera);
    UiPainter painter(renderer, *camera);
    for (Canvas* canvas : canvases) painter.Paint(canvas->Object(), 1.0f);
  }
  renderer.EndFrame();
}

}  // namespace engine
