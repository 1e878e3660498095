#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

class NavAgent;

// The scene's walkable ground as a navigation mesh, and the crowd that walks it. One per scene:
// agents join the first active one. The mesh is built at the first activation from the active
// walkable colliders, with the navObstacle colliders cut out and agentRadius kept off every
// edge. The crowd moves at the fixed steps and places the agents' objects.
class NavSurface : public Component {
 public:
  // Size of the cells the ground is sampled in, world units. About half of agentRadius keeps
  // narrow bridges on the mesh. Default 0.1.
  float cellSize = 0.1f;
  // How far the mesh keeps off shores and obstacles, world units. Default 0.2.
  float agentRadius = 0.2f;
  // Agents that can walk at once; read when the crowd is made, at the first build. Default 8.
  int maxAgents = 8;

  NavSurface();
  ~NavSurface() override;

  // Builds the mesh again from the colliders active now. Agents stay in the crowd: each is put on
  // the new mesh where it stands (or at the nearest ground) and heads for its destination again.
  void Rebuild();

  // Whether the point lies over the mesh, not merely near it.
  bool IsOnMesh(Vec3 point) const;
  // The mesh point nearest to `point` (its z kept); the point itself while there is no mesh.
  Vec3 NearestOnMesh(Vec3 point) const;
  int PolygonCount() const { return polygonCount_; }

  static void Describe(TypeBuilder<NavSurface>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  friend class NavAgent;
  struct Detour;

  void Admit(NavAgent& agent);
  void Release(NavAgent& agent);
  void Steer(NavAgent& agent);
  void Place(NavAgent& agent);
  void Unplace(NavAgent& agent);
  void Hold(NavAgent& agent);
  void Step();

  std::unique_ptr<Detour> detour_;
  std::vector<NavAgent*> agents_;
  int polygonCount_ = 0;
  bool stageInstalled_ = false;
};

}  // namespace engine
