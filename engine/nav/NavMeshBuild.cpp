#include "engine/nav/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>

#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

// The ground is flat at height 0; the heightfield only needs a thin slab around it.
constexpr float kSlabHalfHeight = 1.0f;
constexpr float kCellHeight = 0.1f;
// Nothing stands above flat ground, so any headroom Recast accepts will do.
constexpr int kWalkableHeightCells = 3;
constexpr int kWalkableClimbCells = 1;
// Contours may stray this many cells from the raster edge: smooth shores with few vertices.
constexpr float kMaxContourErrorCells = 1.3f;
// World units: broad ground is split into polygons no longer than this, so that the path search,
// which measures between edge midpoints, does not misjudge long edges.
constexpr float kMaxEdgeLength = 3.0f;
// World units squared: smaller regions merge into a neighbour, which means fewer polygons.
constexpr float kMergeRegionArea = 4.0f;
constexpr float kDetailSampleCells = 6.0f;
// Empty cells around the ground, so that it never touches the edge of the heightfield.
constexpr int kPaddingCells = 2;
// Beyond this the cell size is far too fine for the ground and the build would eat the memory.
constexpr long long kMaxCells = 4096LL * 4096LL;

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast reports its failures only through the context's log; the first error explains the rest.
class BuildLog : public rcContext {
 public:
  BuildLog() { enableTimer(false); }

  std::string Explain(const char* step) const {
    return firstError_.empty() ? std::string(step) : std::string(step) + ": " + firstError_;
  }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR && firstError_.empty()) firstError_.assign(message, length);
  }

 private:
  std::string firstError_;
};

NavMeshBuildResult Failure(std::string problem) {
  NavMeshBuildResult result;
  result.problem = std::move(problem);
  return result;
}

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& ring, int a, int b, int c) {
  const Vec2 pa = outline[a];
  const Vec2 pb = outline[b];
  const Vec2 pc = outline[c];
  for (const int other : ring) {
    const Vec2 p = outline[other];
    // A corner repeated elsewhere in the outline touches the ear without lying in it.
    if (p == pa || p == pb || p == pc) continue;
    if (Cross(pa, pb, p) >= 0.0f && Cross(pb, pc, p) >= 0.0f && Cross(pc, pa, p) >= 0.0f) return false;
  }
  return true;
}

bool IsFinite(const std::vector<Vec2>& outline) {
  return std::all_of(outline.begin(), outline.end(),
                     [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

NavTileData::~NavTileData() { dtFree(bytes_); }

NavTileData::NavTileData(NavTileData&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

NavTileData& NavTileData::operator=(NavTileData&& other) noexcept {
  if (this != &other) {
    dtFree(bytes_);
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

unsigned char* NavTileData::Release() {
  size_ = 0;
  return std::exchange(bytes_, nullptr);
}

std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<Vec2>& outline) {
  std::vector<std::array<int, 3>> triangles;
  if (outline.size() < 3 || !IsFinite(outline)) return triangles;
  float extent = 0.0f;
  for (const Vec2 p : outline)
    extent = std::max({extent, std::abs(p.x - outline[0].x), std::abs(p.y - outline[0].y)});
  // A turn this slight is a straight line: float noise along a box edge must not count as a corner.
  const float straight = extent * extent * 1e-6f;

  std::vector<int> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0);
  std::size_t at = 0;
  std::size_t misses = 0;
  while (ring.size() > 3) {
    // A whole round without an ear: the outline crosses itself or runs clockwise.
    if (misses >= ring.size()) return {};
    const std::size_t n = ring.size();
    at %= n;
    const int a = ring[(at + n - 1) % n];
    const int b = ring[at];
    const int c = ring[(at + 1) % n];
    const float turn = Cross(outline[a], outline[b], outline[c]);
    if (std::abs(turn) <= straight) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else if (turn > 0.0f && IsEar(outline, ring, a, b, c)) {
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > straight)
    triangles.push_back({ring[0], ring[1], ring[2]});
  // Ears cut from an outline that crosses itself cover more than the outline encloses.
  float covered = 0.0f;
  for (const auto& [a, b, c] : triangles) covered += Cross(outline[a], outline[b], outline[c]);
  if (std::abs(covered - 2.0f * SignedArea(outline)) > std::max(straight, 1e-4f * covered)) return {};
  return triangles;
}

NavMeshBuildResult BuildNavMesh(const NavMeshInput& input) {
  const float cs = input.cellSize;
  if (!std::isfinite(cs) || cs <= 0.0f) return Failure("cellSize must be above 0");
  if (!std::isfinite(input.agentRadius) || input.agentRadius < 0.0f)
    return Failure("agentRadius must be 0 or more");

  // World (x, y) is Recast's (x, 0, y) with Recast's y pointing up.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::vector<float> vertices;
  std::vector<int> triangles;
  float bmin[3] = {kInfinity, -kSlabHalfHeight, kInfinity};
  float bmax[3] = {-kInfinity, kSlabHalfHeight, -kInfinity};
  for (const std::vector<Vec2>& outline : input.ground) {
    const int base = static_cast<int>(vertices.size() / 3);
    const std::vector<std::array<int, 3>> pieces = TriangulateOutline(outline);
    if (pieces.empty()) continue;
    for (const Vec2 p : outline) {
      vertices.insert(vertices.end(), {p.x, 0.0f, p.y});
      bmin[0] = std::min(bmin[0], p.x);
      bmin[2] = std::min(bmin[2], p.y);
      bmax[0] = std::max(bmax[0], p.x);
      bmax[2] = std::max(bmax[2], p.y);
    }
    // Counter-clockwise on the screen is clockwise seen from Recast's up; swapping two corners
    // turns each triangle to face up.
    for (const auto& [a, b, c] : pieces) triangles.insert(triangles.end(), {base + a, base + c, base + b});
  }
  if (triangles.empty()) return Failure("no walkable ground");
  for (const int axis : {0, 2}) {
    if (bmin[axis] < -kNavWorldHalfSize || bmax[axis] > kNavWorldHalfSize)
      return Failure("walkable ground reaches beyond " + std::to_string(static_cast<int>(kNavWorldHalfSize)) +
                     " units from the origin");
    bmin[axis] -= kPaddingCells * cs;
    bmax[axis] += kPaddingCells * cs;
  }
  int width = 0;
  int height = 0;
  rcCalcGridSize(bmin, bmax, cs, &width, &height);
  if (static_cast<long long>(width) * height > kMaxCells)
    return Failure("cellSize " + std::to_string(cs) + " is too fine for ground this large (" +
                   std::to_string(width) + " x " + std::to_string(height) + " cells)");

  BuildLog log;
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&log, *solid, width, height, bmin, bmax, cs, kCellHeight))
    return Failure(log.Explain("the heightfield could not be made"));
  // Flat ground needs no slope test: every triangle is walkable as it stands.
  const int triangleCount = static_cast<int>(triangles.size() / 3);
  const std::vector<unsigned char> areas(triangleCount, RC_WALKABLE_AREA);
  if (!rcRasterizeTriangles(&log, vertices.data(), static_cast<int>(vertices.size() / 3), triangles.data(),
                            areas.data(), triangleCount, *solid, kWalkableClimbCells))
    return Failure(log.Explain("the ground could not be rasterised"));

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&log, kWalkableHeightCells, kWalkableClimbCells, *solid, *compact))
    return Failure(log.Explain("the compact heightfield could not be made"));
  solid.reset();

  // Obstacles are cut before the erosion, so that agents keep their radius off them as off shores.
  for (const std::vector<Vec2>& outline : input.obstacles) {
    for (const auto& corners : TriangulateOutline(outline)) {
      float piece[9];
      for (int i = 0; i < 3; ++i) {
        piece[i * 3 + 0] = outline[corners[i]].x;
        piece[i * 3 + 1] = 0.0f;
        piece[i * 3 + 2] = outline[corners[i]].y;
      }
      rcMarkConvexPolyArea(&log, piece, 3, bmin[1], bmax[1], RC_NULL_AREA, *compact);
    }
  }
  // The small margin keeps a radius that is a whole number of cells from rounding up a cell.
  const int radiusCells = static_cast<int>(std::ceil(input.agentRadius / cs - 1e-3f));
  if (radiusCells > 0 && !rcErodeWalkableArea(&log, radiusCells, *compact))
    return Failure(log.Explain("the ground could not be eroded by agentRadius"));

  if (!rcBuildDistanceField(&log, *compact))
    return Failure(log.Explain("the distance field could not be made"));
  const int mergeCells = static_cast<int>(kMergeRegionArea / (cs * cs));
  if (!rcBuildRegions(&log, *compact, 0, 0, mergeCells))
    return Failure(log.Explain("the ground could not be split into regions"));

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&log, *compact, kMaxContourErrorCells,
                                    static_cast<int>(kMaxEdgeLength / cs), *contours))
    return Failure(log.Explain("the contours could not be traced"));

  PolyMesh polygons(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&log, *contours, DT_VERTS_PER_POLYGON, *polygons))
    return Failure(log.Explain("the polygons could not be made"));
  if (polygons->npolys == 0) return Failure("no ground is left once agentRadius is kept off every edge");
  if (polygons->npolys >= (1 << kNavPolygonBits))
    return Failure("the ground makes " + std::to_string(polygons->npolys) +
                   " polygons, more than a tile holds");

  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&log, *polygons, *compact, cs * kDetailSampleCells, kCellHeight, *detail))
    return Failure(log.Explain("the detail mesh could not be made"));
  std::fill(polygons->flags, polygons->flags + polygons->npolys, kNavWalkableFlag);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = kWalkableHeightCells * kCellHeight;
  params.walkableRadius = input.agentRadius;
  params.walkableClimb = kWalkableClimbCells * kCellHeight;
  std::copy(polygons->bmin, polygons->bmin + 3, params.bmin);
  std::copy(polygons->bmax, polygons->bmax + 3, params.bmax);
  params.cs = cs;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* bytes = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &bytes, &size)) return Failure("Detour refused the polygons as a tile");
  NavMeshBuildResult result;
  result.tile = NavTileData(bytes, size);
  result.polygonCount = polygons->npolys;
  return result;
}

}  // namespace engine
