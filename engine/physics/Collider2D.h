#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// A 2D shape on its object, in the object's own plane (its position, rotation and scale apply).
// Presses land on the topmost collider as drawn; walkable ground and obstacles for navigation
// are colliders too.
class Collider2D : public Component {
 public:
  // Moves the shape off the object's position, local units. Default none.
  Vec2 offset;
  // Ground the character may walk on: the navigation surface builds its mesh from these.
  bool walkable = false;
  // Cut out of the walkable ground (a house, a big rock). The collider still catches presses.
  bool navObstacle = false;

  bool ContainsWorld(Vec3 world) const;
  // The outline in world units, counter-clockwise; circles as a ring of points.
  std::vector<Vec2> WorldOutline() const;
  // The drawing order of the collider: its object's sprite, or else the nearest parent's.
  // Colliders without any sprite lie below everything drawn.
  int DrawOrder() const;

  static void Describe(TypeBuilder<Collider2D>& type);

 protected:
  virtual bool ContainsLocal(Vec2 local) const = 0;
  // The outline in local units, counter-clockwise.
  virtual std::vector<Vec2> LocalOutline() const = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  // Width and height, local units. Default 1 x 1.
  Vec2 size{1.0f, 1.0f};

  static void Describe(TypeBuilder<BoxCollider2D>& type);

 protected:
  bool ContainsLocal(Vec2 local) const override;
  std::vector<Vec2> LocalOutline() const override;
};

// A circle; an object scaled unevenly makes it an ellipse (an island's oval ground).
class CircleCollider2D : public Collider2D {
 public:
  // Local units. Default 0.5.
  float radius = 0.5f;

  static void Describe(TypeBuilder<CircleCollider2D>& type);

 protected:
  bool ContainsLocal(Vec2 local) const override;
  std::vector<Vec2> LocalOutline() const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  // Corners in order, local units; either winding. At least 3.
  std::vector<Vec2> points;

  static void Describe(TypeBuilder<PolygonCollider2D>& type);

 protected:
  bool ContainsLocal(Vec2 local) const override;
  std::vector<Vec2> LocalOutline() const override;
};

// The area an outline encloses: positive when it runs counter-clockwise.
float SignedArea(const std::vector<Vec2>& outline);

// Components on a collider's object that want to hear when the collider is pressed.
class ColliderPressHandler {
 public:
  virtual ~ColliderPressHandler() = default;
  virtual void OnColliderPressed() = 0;
};

// Lets scene data name the three collider shapes.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
