#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/QuotedText.h"

namespace {

struct QuotedCase {
  std::string text;
  std::size_t most;
  std::string shown;
};

TEST(QuotedText, ShowsEveryByteOfAValueAndOnlyItsStart) {
  const QuotedCase cases[] = {
      {"Wood", 48, "\"Wood\""},
      {std::string("ninety\0nine", 11), 48, "\"ninety\\u0000nine\""},
      {"say \"meow\"\\", 48, "\"say \\\"meow\\\"\\\\\""},
      {"a\nb\tc\x01\x7f", 48, "\"a\\nb\\tc\\u0001\\u007f\""},
      {"bad \xff byte", 48, "\"bad \\xff byte\""},
      {"cut \xd0", 48, "\"cut \\xd0\""},
      {"Мочи", 48, "\"Мочи\""},
      {"abcdef", 4, "\"abcd\"..."},
      // Never half a letter: "М" is two bytes and does not fit in the third and fourth.
      {"abcМочи", 4, "\"abc\"..."},
      {"", 48, "\"\""},
  };
  for (const QuotedCase& c : cases) EXPECT_EQ(engine::QuotedText(c.text, c.most), c.shown) << c.shown;
}

}  // namespace
