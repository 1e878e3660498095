#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game answers to; every other key is not reported.
enum class Key { Escape, Enter, F11, Space, Tab, Backspace };

// One key going down. `alt` is whether an Alt key was held with it (Alt+Enter).
struct KeyPress {
  Key key = Key::Escape;
  bool alt = false;
};

// The key's name as scripted plays and messages spell it ("Escape", "Enter", "F11").
std::string_view KeyName(Key key);
// The key a name spells, in any letter case; nothing for a name that is not one of them.
std::optional<Key> KeyNamed(std::string_view name);
// Every name KeyNamed takes, for messages: "Escape, Enter, ...".
std::string_view KeyNames();

}  // namespace engine
