#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec3.h"

namespace engine {

// Flat walkable ground and the cut-outs in it, in world units. Outlines are counter-clockwise
// simple polygons; overlapping ground outlines merge into one surface.
struct NavMeshInput {
  std::vector<std::vector<Vec2>> ground;
  std::vector<std::vector<Vec2>> obstacles;
  float cellSize = 0.1f;
  float agentRadius = 0.2f;
};

// The bytes of one Detour tile, in Detour's own allocation until a mesh takes them over.
class NavTileData {
 public:
  NavTileData() = default;
  NavTileData(unsigned char* bytes, int size) : bytes_(bytes), size_(size) {}
  ~NavTileData();
  NavTileData(NavTileData&& other) noexcept;
  NavTileData& operator=(NavTileData&& other) noexcept;
  NavTileData(const NavTileData&) = delete;
  NavTileData& operator=(const NavTileData&) = delete;

  bool Empty() const { return bytes_ == nullptr; }
  int Size() const { return size_; }
  // Hands the bytes over; whoever takes them frees them with Detour's allocator.
  unsigned char* Release();

 private:
  unsigned char* bytes_ = nullptr;
  int size_ = 0;
};

struct NavMeshBuildResult {
  NavTileData tile;
  int polygonCount = 0;
  // Why no tile was made; empty on success.
  std::string problem;
};

// Every polygon of a built tile carries this flag: Detour's query filters pass only polygons
// with a flag set.
inline constexpr unsigned short kNavWalkableFlag = 1;

// Detour keeps its polygon references in 32 bits: 16 for the polygon, the rest tell stale ones.
inline constexpr int kNavPolygonBits = 16;

// The tile lies at (0, 0) of a grid whose one cell spans this far either side of the world's
// origin, so a rebuilt tile of any size drops into the same place.
inline constexpr float kNavWorldHalfSize = 10000.0f;

// Turns a counter-clockwise simple polygon into triangles, as index triples, each
// counter-clockwise. Empty when the outline has no area or crosses itself.
std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<Vec2>& outline);

// Rasterises the ground, cuts the obstacles out, keeps agentRadius off every edge and makes one
// Detour tile of it, its polygons flagged walkable.
NavMeshBuildResult BuildNavMesh(const NavMeshInput& input);

}  // namespace engine
