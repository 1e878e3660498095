#pragma once

namespace engine {

// A world position or offset in world units; y points up the screen.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float SqrMagnitude() const { return x * x + y * y + z * z; }
};

// A point or size on a plane: interface rects, anchors, pivots.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

}  // namespace engine
