/*
 * Builds one list of presses per frame in the scene's own slot, so later readers repeat no hit
 * test. Find goes through Of, so it may be the call that fills the list.
 */
#include "engine/ui/FramePresses.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const std::vector<Press>& FramePresses::Of(Scene& scene) {
  FramePresses& own = scene.Slot<FramePresses>();
  // The initial frame_ is the largest possible count, so the first call does not match. A refill
  // reuses the vector, which invalidates pointers Find gave earlier.
  if (own.frame_ == scene.FrameCount()) return own.presses_;
  own.frame_ = scene.FrameCount();
  own.presses_.clear();
  const bool aimed = Camera::Main(scene) != nullptr;
  for (const PointerSample& sample : scene.GetPlatform().input.FrameSamples()) {
    if (sample.phase != PointerPhase::Down) continue;
    Press press;
    press.pointerId = sample.id;
    press.screen = {sample.x, sample.y};
    press.world = Camera::WorldUnder(scene, press.screen);
    press.element = RaycastElements(scene, press.screen);
    if (aimed) press.collider = Physics2D::OverlapPoint(scene, press.world);
    own.presses_.push_back(press);
  }
  return own.presses_;
}

const Press* FramePresses::Find(Scene& scene, int pointerId) {
  for (const Press& press : Of(scene))
    if (press.pointerId == pointerId) return &press;
  return nullptr;
}

}  // namespace engine
