/*
 * Turns JSON text into a value or a fault message, and looks up text members without throwing.
 * Nesting is measured before parsing, so a tree that is too deep never reaches the code that walks
 * it recursively.
 */
#include "engine/data/JsonText.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

std::string LineOf(const std::string& text, std::size_t offset) {
  // The parser counts bytes from 1 and may report one past the end, which would overrun the text
  // in the count below.
  offset = std::min(offset, text.size());
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
  return "line " + std::to_string(line);
}

// The offset of the first bracket that opens a level beyond kMaxJsonDepth, or npos. Brackets
// inside texts do not count.
std::size_t TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      // Steps over the escaped character: in "a\"[" the inner quote does not end the text, so the
      // bracket stays uncounted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string ParseJson(const std::string& text, nlohmann::json& out) {
  if (const std::size_t at = TooDeepAt(text); at != std::string::npos)
    return LineOf(text, at) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  try {
    out = nlohmann::json::parse(text);
    return "";
  } catch (const nlohmann::json::parse_error& error) {
    return LineOf(text, error.byte) + ": not valid JSON (" + error.what() + ")";
  } catch (const nlohmann::json::exception& error) {
    return std::string("not readable JSON (") + error.what() + ")";
  }
}

// The result points into `object`, so it holds only while that value is neither changed nor
// destroyed. An empty text still gives a non-null pointer.
const std::string* TextAt(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace engine
