#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/LayoutRules.h"

namespace engine {
class Scene;
class SceneObject;
class SdlRenderer;
}  // namespace engine

namespace app {

// Rounding of a layout flush with an edge, in pixels.
inline constexpr float kEdgeSlack = 0.5f;

// One look at the screen as it is laid out now, for the layout rules: its size, what lies under
// an open window's backdrop, what a player can press, and the faults found so far.
struct LayoutScreen {
  // `texts` measures texts; none where no text is looked at.
  LayoutScreen(engine::Scene& scene, engine::SdlRenderer* texts);

  void Fault(const engine::SceneObject& object, std::string what);

  engine::Scene& scene;
  engine::SdlRenderer* texts;
  float width, height;
  std::vector<LayoutFault> faults;
  // What is drawn before the last backdrop that fills the screen: a window is open over it, out
  // of sight and reach on purpose.
  std::set<const engine::SceneObject*> behindBackdrop;
  // The interface elements a player can press, out from under any backdrop (not the world's signs).
  std::vector<engine::SceneObject*> pressable;
};

// An element a player can press: shown, catching presses, and answering them itself.
bool IsPressable(engine::SceneObject& object);

// A backdrop that fills the screen (a window's dimmed backdrop) covers what lies under it on
// purpose: that is a window being modal, not a layout fault.
bool FillsTheScreen(const LayoutScreen& screen, const engine::SceneObject& object);

}  // namespace app
