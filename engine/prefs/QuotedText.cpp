#include "engine/prefs/QuotedText.h"

#include <cstdio>

namespace engine {
namespace {

// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xc2 && lead < 0xe0 ? 2
                             : lead >= 0xe0 && lead < 0xf0 ? 3
                             : lead >= 0xf0 && lead < 0xf5 ? 4
                                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return 0;
  return length;
}

std::string Escaped(unsigned char byte, const char* format) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, byte);
  return escaped;
}

}  // namespace

std::string QuotedText(std::string_view text, std::size_t most) {
  std::string quoted = "\"";
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = Utf8Length(text, at);
    if (at + (length == 0 ? 1 : length) > most) break;
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (length == 0) {
      quoted += Escaped(byte, "\\x%02x");
    } else if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      quoted += Escaped(byte, "\\u%04x");
    } else {
      quoted.append(text, at, length);
    }
    at += length == 0 ? 1 : length;
  }
  quoted += '"';
  if (at < text.size()) quoted += "...";
  return quoted;
}

}  // namespace engine
