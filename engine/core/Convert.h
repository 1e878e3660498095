#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Float to int as the game needs it everywhere: toward zero, saturating at the int limits, and
// NaN reads 0.
inline int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace engine
