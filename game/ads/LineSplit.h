#pragma once

#include <string>
#include <vector>

namespace game {

// Breaks a text at spaces into `count` lines of about equal length, for labels that draw one line
// each. Fewer words than lines leave the last lines empty; never more than `count` lines.
std::vector<std::string> SplitIntoLines(const std::string& text, std::size_t count);

}  // namespace game
