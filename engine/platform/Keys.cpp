#include "engine/platform/Keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<Key, std::string_view>, 6> kNames{{
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::F11, "F11"},
    {Key::Space, "Space"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view KeyName(Key key) {
  for (const auto& [known, name] : kNames)
    if (known == key) return name;
  return "?";
}

std::optional<Key> KeyNamed(std::string_view name) {
  for (const auto& [key, known] : kNames)
    if (SameIgnoringCase(known, name)) return key;
  return std::nullopt;
}

std::string_view KeyNames() { return "Escape, Enter, F11, Space, Tab, Backspace"; }

}  // namespace engine
