#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Linear filtering reaches a pixel beyond a stretched picture's edge, and SDL rounds edges to
// whole pixels towards zero.
constexpr float kMargin = 2.0f;

struct Reach {
  float left, top, right, bottom;
};

Reach Covered(const SpriteDraw& draw) {
  if (draw.rotation != 0.0f) {
    // Turned about its centre, a box stays inside the circle through its corners.
    const float radius = std::hypot(draw.w, draw.h) / 2.0f + kMargin;
    return {draw.x - radius, draw.y - radius, draw.x + radius, draw.y + radius};
  }
  return {draw.x - draw.w / 2.0f - kMargin, draw.y - draw.h / 2.0f - kMargin,
          draw.x + draw.w / 2.0f + kMargin, draw.y + draw.h / 2.0f + kMargin};
}

Reach Covered(const TextDraw& draw) {
  // A line fits its box's width once laid out, but is centred on its box's middle at its own
  // height, which may pass the box's: twice the pixel size holds any line of the font. A rim
  // reaches its width further each way.
  const float rim = std::max(draw.outlinePixels, 0.0f) + kMargin;
  const float half = std::max(draw.h, 2.0f * draw.pixelSize) / 2.0f + rim;
  const float middle = draw.y + draw.h / 2.0f;
  return {draw.x - rim, middle - half, draw.x + draw.w + rim, middle + half};
}

Reach Covered(const Draw& draw) {
  return std::visit([](const auto& each) { return Covered(each); }, draw);
}

}  // namespace

std::optional<SDL_Rect> Damage(const std::vector<Draw>& before, const std::vector<Draw>& after, int width,
                               int height) {
  if (before.size() != after.size()) return std::nullopt;
  Reach damage{static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f};
  const auto add = [&damage](const Reach& more) {
    damage = {std::min(damage.left, more.left), std::min(damage.top, more.top),
              std::max(damage.right, more.right), std::max(damage.bottom, more.bottom)};
  };
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    add(Covered(before[i]));
    add(Covered(after[i]));
  }
  const int left = std::max(0, static_cast<int>(std::floor(damage.left)));
  const int top = std::max(0, static_cast<int>(std::floor(damage.top)));
  const int right = std::min(width, static_cast<int>(std::ceil(damage.right)));
  const int bottom = std::min(height, static_cast<int>(std::ceil(damage.bottom)));
  if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
  const long area = static_cast<long>(right - left) * (bottom - top);
  if (2 * area >= static_cast<long>(width) * height) return std::nullopt;
  return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace engine
