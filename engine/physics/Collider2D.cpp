#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteView.h"

namespace engine {
namespace {

// Points on a circle's outline: enough that a walkable oval keeps its shape on the mesh.
constexpr int kCircleSegments = 32;

}  // namespace

// Shoelace sum over the edges, the modulo closing the ring. A 1 x 1 box centred on the origin adds
// 0.5 for each of its four edges, and half of 2 is 1; the reversed order gives -1, an empty
// outline 0.
float SignedArea(const std::vector<Vec2>& outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

bool Collider2D::ContainsWorld(Vec3 world) const {
  // Tested before the conversion, so a flat object contains nothing and WorldToLocal is not called
  // for it.
  if (!IsActiveAndEnabled() || Object().IsFlat()) return false;
  const Vec3 local = Object().WorldToLocal(world);
  // Takes off the offset that WorldOutline adds, so both agree on where the shape lies.
  return ContainsLocal({local.x - offset.x, local.y - offset.y});
}

std::vector<Vec2> Collider2D::WorldOutline() const {
  std::vector<Vec2> outline;
  for (const Vec2 p : LocalOutline()) {
    const Vec3 world = Object().LocalToWorld({p.x + offset.x, p.y + offset.y, 0.0f});
    outline.push_back({world.x, world.y});
  }
  // A turned-around or mirrored object reverses the winding; keep it counter-clockwise.
  if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  return outline;
}

int Collider2D::DrawOrder() const {
  for (const SceneObject* at = &Object(); at != nullptr; at = at->Parent())
    if (const SpriteView* view = at->Get<SpriteView>()) return view->sortingOrder;
  return std::numeric_limits<int>::min();
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
  // Points exactly on an edge count as inside.
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  const float x = size.x * 0.5f;
  const float y = size.y * 0.5f;
  return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
  return local.x * local.x + local.y * local.y <= radius * radius;
}

std::vector<Vec2> CircleCollider2D::LocalOutline() const {
  std::vector<Vec2> outline;
  for (int i = 0; i < kCircleSegments; ++i) {
    // The angle grows with i, so the ring runs counter-clockwise. It stops one step short of the
    // full turn, which keeps the first point from appearing twice.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
    outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return outline;
}

bool PolygonCollider2D::ContainsLocal(Vec2 local) const {
  // Even-odd crossing test: works for either winding and for concave outlines.
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i];
    const Vec2 b = points[j];
    // The first test keeps only edges with ends on different sides of the point's height, which
    // also rules out level edges and so a division by zero.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

std::vector<Vec2> PolygonCollider2D::LocalOutline() const {
  std::vector<Vec2> outline = points;
  // Reverses the copy; points keeps the order it was given.
  if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  return outline;
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  type.Field("offset", &Collider2D::offset, Bounds{-1000, 1000})
      .Field("walkable", &Collider2D::walkable)
      .Field("navObstacle", &Collider2D::navObstacle);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("size", &BoxCollider2D::size, Bounds{0, 1000});
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
  type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius, Bounds{0, 1000});
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
  type.Base<Collider2D>().Field("points", &PolygonCollider2D::points, Bounds{-1000, 1000});
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.AddComponent<BoxCollider2D>("BoxCollider2D");
  registry.AddComponent<CircleCollider2D>("CircleCollider2D");
  registry.AddComponent<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
