#pragma once

namespace tidepaw_bench {

// The frame length of a 60 Hz display, the game's usual pace.
inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace tidepaw_bench
