#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Renderer.h"

namespace engine {

class Camera;
class Canvas;
class UiText;

// Draws one frame through the platform's renderer: the world sprites by sorting order, then the
// canvases in the order given, each element after its parent and before its later siblings.
void DrawScene(Scene& scene, const std::vector<Canvas*>& canvases);

// The text as a frame asks the renderer to draw it: its shown text in its rect on screen, at its
// size in pixels; for checks that measure what a frame would draw.
TextDraw TextDrawOf(const UiText& text, const Camera& camera);

}  // namespace engine
