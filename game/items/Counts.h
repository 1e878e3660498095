#pragma once

#include <algorithm>
#include <limits>

namespace game {

// Unit counts and energy are ints that saturate: a sum past the int range stops at its end, so a
// huge authored or stored number can at worst stay huge, never wrap round to a negative one.
constexpr int Saturated(long long value) {
  return static_cast<int>(
      std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int AddCounts(int a, int b) { return Saturated(static_cast<long long>(a) + b); }
constexpr int SubtractCounts(int a, int b) { return Saturated(static_cast<long long>(a) - b); }

}  // namespace game
