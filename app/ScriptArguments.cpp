#include "app/ScriptArguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace app::script {
namespace {

// With '\r' among the blanks, a script with \r\n line ends reads like any other.
constexpr std::string_view kBlanks = " \t\r";

// Reads digits of an exact width, as in a date.
bool ReadField(std::string_view text, std::size_t at, std::size_t width, int& out) {
  if (at + width > text.size()) return false;
  const char* begin = text.data() + at;
  // from_chars alone would accept "-1" as two characters, or stop early at "1x".
  if (!std::all_of(begin, begin + width, [](char c) { return c >= '0' && c <= '9'; })) return false;
  std::from_chars(begin, begin + width, out);
  return true;
}

}  // namespace

std::string Trim(std::string_view text) {
  const auto begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return "";
  const auto end = text.find_last_not_of(kBlanks);
  return std::string(text.substr(begin, end - begin + 1));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

Arguments::Arguments(std::string_view text) : text_(text) {
  for (std::size_t at = 0;;) {
    const std::size_t begin = text.find_first_not_of(kBlanks, at);
    if (begin == std::string_view::npos) break;
    // The last word has no blank after it; min turns that npos into the end of the text.
    const std::size_t end = std::min(text.find_first_of(kBlanks, begin), text.size());
    words_.emplace_back(text.substr(begin, end - begin));
    begins_.push_back(begin);
    at = end;
  }
}

std::string Arguments::Span(std::size_t first, std::size_t last) const {
  // For " Old Boot 3" the words begin at 1, 5 and 10, so Span(0, 2) cuts "Old Boot " and trims it
  // to "Old Boot".
  const std::size_t end = last < words_.size() ? begins_[last] : text_.size();
  return Trim(text_.substr(begins_[first], end - begins_[first]));
}

Arity ArityOf(std::string_view usage) {
  constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();
  Arity arity;
  const Arguments words(usage);
  for (std::size_t i = 0; i < words.Size(); ++i) {
    if (!words[i].starts_with('[')) ++arity.least;
    // Once unbounded, `most` stays so, since adding 1 would wrap it to 0. "ITEM... N [KEY]" gives
    // least 2 and no upper limit.
    if (arity.most != kUnbounded) arity.most = words[i].ends_with("...") ? kUnbounded : arity.most + 1;
  }
  return arity;
}

std::string ReadNumber(const std::string& word, std::string_view what, double low, double high, double& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The isfinite test is needed for "nan", which is neither below `low` nor above `high`.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(out) || out < low ||
      out > high)
    return Quoted(word) + " is not " + std::string(what) + " from " + Shown(low) + " to " + Shown(high);
  return "";
}

std::string ReadWhole(const std::string& word, std::string_view what, long low, long high, long& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  if (error != std::errc() || end != word.data() + word.size() || out < low || out > high)
    return Quoted(word) + " is not " + std::string(what) + " from " + std::to_string(low) + " to " +
           std::to_string(high);
  return "";
}

std::string ReadMoment(const std::string& date, const std::string& time, engine::LocalDateTime& out) {
  // The sizes are tested before the characters are indexed, so a short word is refused without
  // reading past its end.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !ReadField(date, 0, 4, out.year) ||
      !ReadField(date, 5, 2, out.month) || !ReadField(date, 8, 2, out.day) || time.size() != 5 ||
      time[2] != ':' || !ReadField(time, 0, 2, out.hour) || !ReadField(time, 3, 2, out.minute))
    return Quoted(date + " " + time) + " is not written YYYY-MM-DD HH:MM";
  // "2023-02-30" has the right shape, so only this test can refuse it.
  if (!out.IsValid()) return date + " " + time + " is no moment of the calendar (years 1970 to 9999)";
  return "";
}

bool IsWhole(const std::string& word) {
  long ignored = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ignored);
  return error == std::errc() && end == word.data() + word.size();
}

std::string ReadBool(const std::string& word, bool& out) {
  if (word != "true" && word != "false") return Quoted(word) + " is neither true nor false";
  out = word == "true";
  return "";
}

std::string ReadPoint(const Arguments& args, std::size_t first, float& x, float& y) {
  double readX = 0.0, readY = 0.0;
  for (const auto& [word, out] : {std::pair{&args[first], &readX}, std::pair{&args[first + 1], &readY}})
    if (std::string failure = ReadNumber(*word, "a coordinate", -kMaxCoordinate, kMaxCoordinate, *out);
        !failure.empty())
      return failure;
  x = static_cast<float>(readX);
  y = static_cast<float>(readY);
  return "";
}

}  // namespace app::script
