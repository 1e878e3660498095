#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/prefs/BrowserStorage.h"

namespace engine {
namespace {

// The bodies are JavaScript, which clang-format would take apart as C++.
// clang-format off
// Answers a text the caller frees, or null when there is no item (or no storage at all).
EM_JS(char*, LoadItem, (const char* name), {
  let text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(name));
  } catch (error) {
    text = null;
  }
  if (text == null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Answers null when stored, else why not, in a text the caller frees.
EM_JS(char*, SaveItem, (const char* name, const char* text, int length), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text, length));
    return 0;
  } catch (error) {
    const why = "the browser's storage refused it (" + error.name + ": " + error.message + ")";
    const size = lengthBytesUTF8(why) + 1;
    const copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
  }
});

// clang-format on

struct Freed {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

std::optional<std::string> BrowserStorage::Load(std::string_view name) {
  const std::unique_ptr<char, Freed> text(LoadItem(std::string(name).c_str()));
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool BrowserStorage::Save(std::string_view name, std::string_view text, std::string& problem) {
  const std::unique_ptr<char, Freed> why(
      SaveItem(std::string(name).c_str(), text.data(), static_cast<int>(text.size())));
  if (!why) return true;
  problem = why.get();
  return false;
}

}  // namespace engine
