#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/WallClock.h"

// How a scripted play's line reads: its words, its numbers and its dates, each checked, each
// failure saying what is wrong in the play's own terms.
namespace app::script {

// Longest stretch of game time one command may ask for: an hour is more than any play needs, and
// a mistyped exponent would otherwise keep the run busy for ever.
inline constexpr double kMaxSeconds = 3600.0;
// Far past the islands, yet small enough that the camera arithmetic stays exact.
inline constexpr double kMaxCoordinate = 10000.0;

std::string Trim(std::string_view text);
std::string Quoted(std::string_view text);
// A bound as a person writes it: 3600, 0.5, 3.16224e+09.
std::string Shown(double value);

// The words after a command, with where each begins in the line, so that an argument that takes
// the rest of the line keeps its inner spaces.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  std::size_t Size() const { return words_.size(); }
  const std::string& operator[](std::size_t index) const { return words_[index]; }
  // The text from word `first` up to (not including) word `last`, as written; first < Size().
  std::string Span(std::size_t first, std::size_t last) const;
  std::string Rest(std::size_t first) const { return Span(first, words_.size()); }

 private:
  std::string_view text_;
  std::vector<std::string> words_;
  std::vector<std::size_t> begins_;
};

// How many words a usage such as "ITEM... N [KEY]" takes: "[X]" may be left out, "X..." may hold
// spaces (one word at least, as many as the line has).
struct Arity {
  std::size_t least = 0;
  std::size_t most = 0;
};
Arity ArityOf(std::string_view usage);

// Each reader answers "" and sets `out`, or says what is wrong: "\"nan\" is not a number of
// seconds from 0 to 3600". A number must be finite and within [low, high].
std::string ReadNumber(const std::string& word, std::string_view what, double low, double high, double& out);
std::string ReadWhole(const std::string& word, std::string_view what, long low, long high, long& out);
// "YYYY-MM-DD HH:MM", a real moment of the calendar.
std::string ReadMoment(const std::string& date, const std::string& time, engine::LocalDateTime& out);
bool IsWhole(const std::string& word);
// "true" or "false", nothing else.
std::string ReadBool(const std::string& word, bool& out);
// The world point "X Y" in the words from `first` on.
std::string ReadPoint(const Arguments& args, std::size_t first, float& x, float& y);

}  // namespace app::script
