#pragma once

namespace engine {

// Where a line of text sits across its box.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
