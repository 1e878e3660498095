#pragma once

#include <string_view>
#include <vector>

namespace engine {
class ActionList;
class Scene;
class SceneObject;
}  // namespace engine

// The tutorial's paws: what each one points at, and whether that is what its step asks for.
namespace app {

struct LayoutScreen;

// The name of the object that draws a paw; its step is the nearest step trigger on it or above it.
inline constexpr std::string_view kPawName = "TutorialPointer";

// Whether the list calls an operation of a tutorial step's object (its trigger, or the step's own
// logic) for step number `step`: what "asks for" means for the objects a step points at.
bool CallsIntoStep(const engine::ActionList& list, int step);

// The tutorial paws shown for step number `step`, out from under any window's backdrop, each with
// the element or world object it points at (nullptr when it points at nothing).
struct PawAim {
  engine::SceneObject* paw = nullptr;
  engine::SceneObject* at = nullptr;
};
std::vector<PawAim> PawsOfStep(engine::Scene& scene, int step);

// Faults the paw when what it points at, or what a tap on it presses, is not what its step asks
// for: an object whose actions call into the step, a slot or pick-up holding a food step's food,
// or the element the step's logic set the paw onto.
void CheckPaw(LayoutScreen& screen, const engine::SceneObject& paw);

}  // namespace app
