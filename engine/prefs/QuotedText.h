#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much of a stored or imported text a message quotes: enough to tell the value apart, and
// little enough that a value of a megabyte still makes a line that fits a terminal.
inline constexpr std::size_t kQuotedTextBytes = 48;

// `text` in double quotes as JSON writes a string, so that a message shows every byte a value
// holds: a quote, a backslash and each control character (a NUL among them) escaped, and a byte
// that is not part of UTF-8 as \xNN. A text longer than `most` bytes shows its first `most`
// (never half a letter) followed by "...".
std::string QuotedText(std::string_view text, std::size_t most = kQuotedTextBytes);

}  // namespace engine
