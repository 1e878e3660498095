#pragma once

#include <span>
#include <string_view>

namespace app {

// One option of the command line as the player reads about it. The parser takes each option's
// text from here, and both --help and the manual page are written from this table, so the three
// cannot tell different stories.
struct OptionDoc {
  std::string_view name;      // "--seconds"
  std::string_view argument;  // "S", or empty for a flag
  std::string_view text;      // one sentence or two, without a closing full stop
};

// An environment variable the game reads.
struct VariableDoc {
  std::string_view name;
  std::string_view text;
};

std::span<const OptionDoc> DocumentedOptions();
std::span<const VariableDoc> DocumentedVariables();

// The text of the named option; an option missing from the table is a slip of ours that no run
// should get past, so it throws std::logic_error, which every parse in the tests would show.
std::string_view OptionText(std::string_view name);

}  // namespace app
