#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

class NavSurface;

// A walker on the scene's navigation surface: it steers its object towards a destination
// around obstacles. It moves at the fixed steps, so runs replay exactly.
class NavAgent : public Component {
 public:
  // Top speed, world units per second. Default 3.5.
  float speed = 3.5f;
  // World units per second squared. Default 20.
  float acceleration = 20.0f;
  // How close to the end of its path the agent stops, world units. Default 0.05.
  float stoppingDistance = 0.05f;
  // Body radius, world units; the mesh keeps this far from edges. Default 0.2.
  float radius = 0.2f;

  // Sends the agent to the point on the walkable ground nearest to `destination`.
  void SetDestination(Vec3 destination);
  Vec3 Destination() const { return destination_; }
  // Exactly zero once the agent has arrived or has nowhere to go.
  Vec3 Velocity() const { return velocity_; }
  // The end of the current path: the destination, or the nearest reachable point to it.
  Vec3 PathEnd() const { return pathEnd_; }

  static void Describe(TypeBuilder<NavAgent>& type);

 protected:
  void OnShown() override;
  void OnFirstActivated() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  friend class NavSurface;

  void Join();
  void Leave();

  NavSurface* surface_ = nullptr;
  Vec3 destination_;
  Vec3 velocity_;
  Vec3 pathEnd_;
  // Where an arrived agent is held, so that neighbours pushing it cannot move it.
  Vec3 restingAt_;
  int crowdIndex_ = -1;
  // Heading for pathEnd_; false once arrived, and while it stands still.
  bool hasTarget_ = false;
};

}  // namespace engine
