#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Canvas;

// Draws one frame through the platform's renderer: the world sprites by sorting order, then the
// canvases in the order given, each element after its parent and before its later siblings.
void DrawScene(Scene& scene, const std::vector<Canvas*>& canvases);

}  // namespace engine
