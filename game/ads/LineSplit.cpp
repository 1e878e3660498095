#include "game/ads/LineSplit.h"

namespace game {
namespace {

// Where a line may end: the spaces, and the end of the text.
std::vector<std::size_t> Breaks(const std::string& text) {
  std::vector<std::size_t> breaks;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') breaks.push_back(i);
  return breaks;
}

std::size_t Distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

}  // namespace

std::vector<std::string> SplitIntoLines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines;
  if (count == 0) return lines;
  const std::vector<std::size_t> breaks = Breaks(text);
  std::size_t start = 0;
  std::size_t nextBreak = 0;
  for (std::size_t line = 1; line < count; ++line) {
    // The space nearest the line's share of the text, past where this line starts.
    const std::size_t target = text.size() * line / count;
    std::size_t best = std::string::npos;
    for (std::size_t b = nextBreak; b < breaks.size(); ++b)
      if (best == std::string::npos || Distance(breaks[b], target) < Distance(breaks[best], target)) best = b;
    if (best == std::string::npos) break;
    lines.push_back(text.substr(start, breaks[best] - start));
    start = breaks[best] + 1;
    nextBreak = best + 1;
  }
  lines.push_back(start < text.size() ? text.substr(start) : std::string());
  lines.resize(count);
  return lines;
}

}  // namespace game
