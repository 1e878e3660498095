#pragma once

namespace tidepaw_test {

// One frame of a 60 Hz screen, the step the tests tick a scene by unless they need another.
inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace tidepaw_test
