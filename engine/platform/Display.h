#pragma once

namespace engine {

// The drawing surface: its size in pixels and how many pixels make one density-independent
// pixel (2 on a typical high-density phone).
struct Display {
  int pixelWidth = 540;
  int pixelHeight = 960;
  float density = 1.0f;

  float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }
};

}  // namespace engine
