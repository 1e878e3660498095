#pragma once

namespace engine {

// A tint or a fill: red, green, blue and opacity, each 0 to 1. White and opaque by default, so a
// picture shows in its own colours.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
};

}  // namespace engine
