#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Noise.h"
#include "tools/synth/Signal.h"

namespace synth {

// Short sounds for taps, gathering, crafting and rewards. Each peaks at -3 dBFS plus its level.
struct Effect {
  std::string name;
  double levelDecibels = 0.0;
  std::function<Signal(Noise& noise)> render;
};

const std::vector<Effect>& Effects();
// The finished sound: rendered, faded at both ends and brought to its peak level.
Signal Render(const Effect& effect);

}  // namespace synth
