/*
 * Links an agent to the crowd of the first active NavSurface, which does the path finding and
 * moves the object. Showing or first activation joins the surface, and hiding or destruction
 * leaves it. While joined, the surface writes the velocity, path end and target flag directly.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavSurface.h"

namespace engine {

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius);
}

void NavAgent::SetDestination(Vec3 destination) {
  destination_ = destination;
  // Set before Steer, which clears it again through Hold when no path exists or the agent is
  // already within stoppingDistance.
  hasTarget_ = true;
  if (surface_ != nullptr) {
    surface_->Steer(*this);
  } else {
    // Not in a crowd yet: the destination is kept for the joining.
    pathEnd_ = Object().WorldPosition();
    velocity_ = {};
  }
}

// The first showing comes before the first activation; only later showings join again.
void NavAgent::OnShown() {
  if (HasStarted()) Join();
}

void NavAgent::OnFirstActivated() { Join(); }

void NavAgent::OnHidden() { Leave(); }

void NavAgent::OnDestroyed() { Leave(); }

void NavAgent::Join() {
  // Admit appends without checking for duplicates, so a second join would list the agent twice.
  if (surface_ != nullptr) return;
  NavSurface* surface = GetScene().FindFirstActive<NavSurface>();
  if (surface == nullptr) {
    Log::Error("NavAgent on '" + Object().Path() + "': no active NavSurface in the scene; it stands still");
    pathEnd_ = Object().WorldPosition();
    return;
  }
  surface->Admit(*this);
}

void NavAgent::Leave() {
  // Release nulls surface_, so being destroyed after being hidden does not release twice.
  if (surface_ != nullptr) surface_->Release(*this);
  // An agent shown again stands still until SetDestination is called, though destination_ keeps
  // its old value.
  hasTarget_ = false;
  velocity_ = {};
}

}  // namespace engine
