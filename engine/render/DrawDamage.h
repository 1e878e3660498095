#pragma once

#include <SDL.h>

#include <optional>
#include <variant>
#include <vector>

#include "engine/platform/Renderer.h"

namespace engine {

using Draw = std::variant<SpriteDraw, TextDraw>;

// The part of a width x height picture that changes when the draws `before` are replaced by
// `after`, each in the same place of its list: every pixel a changed draw covered or covers, with
// a margin for the rounding and filtering of its edges. None when redrawing the whole picture is
// as simple: the lists differ in length, or the changes cover half the picture or more.
std::optional<SDL_Rect> Damage(const std::vector<Draw>& before, const std::vector<Draw>& after, int width,
                               int height);

}  // namespace engine
