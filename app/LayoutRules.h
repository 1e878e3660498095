#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
class SdlRenderer;
}  // namespace engine

// The rules a laid-out screen is held to, whatever state the game is in: what a player can press
// is on the screen and not under something else, every text fits its box at a readable size,
// and every tutorial paw points at what its step asks for.
namespace app {

// The interface is drawn for a screen of this size; on another it scales by the smaller of the
// two ratios, and the minimum text size with it.
inline constexpr float kReferenceWidth = 540.0f;
inline constexpr float kReferenceHeight = 960.0f;
// No text is drawn smaller, in pixels at the reference size.
inline constexpr float kMinTextPixels = 20.0f;

// One thing on the screen that breaks a rule: the object's path and what is wrong with it.
struct LayoutFault {
  std::string path;
  std::string what;
};

// Applies every rule to the scene as its interface is laid out now. `texts` measures texts with
// the font the game draws them in.
std::vector<LayoutFault> CheckScreen(engine::Scene& scene, engine::SdlRenderer& texts);

}  // namespace app
