/*
 * Checks how command lines turn into options and where the content directory is looked up. A parse
 * yields either options or an exit code to end with, and the tests read both, since help and a bad
 * value alike leave the options empty. The directory lookup is tested apart from the parser,
 * against a temporary install tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

namespace fs = std::filesystem;

// The pointers go into the strings of `words`, so they are collected after the insert, which may
// move those strings.
app::ParseResult Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "tidepaw");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, NumbersOfTimeAndFramesAreFiniteWholeWhereNeededAndBounded) {
  struct Case {
    std::vector<std::string> words;
    bool accepted;
  };
  // strtod would take "nan", "inf" and "0x10", so these cases need checks beyond a plain
  // conversion. Zero is fine for seconds but not for frames, "1e3" is refused although it is a
  // whole number, and the last case fails for giving both limits at once.
  const Case cases[] = {
      {{"--seconds", "2.5"}, true},    {{"--seconds", "0"}, true},
      {{"--seconds", "nan"}, false},   {{"--seconds", "inf"}, false},
      {{"--seconds", "-1"}, false},    {{"--seconds", "1e30"}, false},
      {{"--seconds", "86401"}, false}, {{"--seconds", "two"}, false},
      {{"--frames", "10"}, true},      {{"--frames", "0"}, false},
      {{"--frames", "1.5"}, false},    {{"--frames", "nan"}, false},
      {{"--frames", "1e9"}, false},    {{"--frames", "-3"}, false},
      {{"--frames", "1e3"}, false},    {{"--frames", "10.0"}, false},
      {{"--seconds", "0x10"}, false},  {{"--seconds", "1", "--frames", "2"}, false},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = Parse(c.words);
    EXPECT_EQ(parsed.options.has_value(), c.accepted) << c.words[0] << " " << c.words[1];
    // Empty options alone don't tell an error from --help, which exits with 0.
    if (!c.accepted) {
      EXPECT_NE(parsed.exitCode, 0) << c.words[0] << " " << c.words[1];
    }
  }
  EXPECT_FLOAT_EQ(*Parse({"--seconds", "2.5"}).options->seconds, 2.5f);
  EXPECT_EQ(*Parse({"--frames", "10"}).options->frames, 10);
}

TEST(Options, AWindowSizeIsTwoWholeSidesWithinReasonAndPortraitWhenNotGiven) {
  struct Case {
    const char* size;
    bool accepted;
  };
  // Both bounds are inclusive: 100 and 8192 pass, 99 and 8193 don't.
  const Case cases[] = {{"600x800", true},   {"100x8192", true},   {"99x800", false}, {"600x8193", false},
                        {"600X800", false},  {"600x", false},      {"x800", false},   {"600x800x2", false},
                        {"-600x800", false}, {"600.5x800", false}, {"", false}};
  for (const Case& c : cases) {
    const app::ParseResult parsed = Parse({"--window-size", c.size});
    EXPECT_EQ(parsed.options.has_value(), c.accepted) << c.size;
  }
  const app::Options given = *Parse({"--window-size", "600x800"}).options;
  EXPECT_EQ(given.windowWidth, 600);
  EXPECT_EQ(given.windowHeight, 800);
  const app::Options plain = *Parse({}).options;
  EXPECT_EQ(plain.windowWidth, 540);
  EXPECT_EQ(plain.windowHeight, 960);
}

TEST(Options, OfflineIsAFlagThatIsOffUnlessGiven) {
  EXPECT_FALSE(Parse({}).options->offline);
  EXPECT_TRUE(Parse({"--offline"}).options->offline);
}

TEST(Options, HelpAndVersionEndTheRunWithSuccess) {
  for (const char* word : {"--help", "--version"}) {
    const app::ParseResult parsed = Parse({word});
    EXPECT_FALSE(parsed.options.has_value()) << word;
    EXPECT_EQ(parsed.exitCode, 0) << word;
  }
}

TEST(Options, ContentIsFoundFromTheOptionThenTheEnvironmentThenTheInstallThenTheSource) {
  const fs::path root =
      fs::temp_directory_path() / ("tidepaw-options-" + std::to_string(std::random_device{}()));
  const fs::path bin = root / "bin";
  fs::create_directories(bin);
  const fs::path source = "source-content";

  // The install directory doesn't exist yet, so the source is the answer; an empty environment
  // value counts as not set.
  EXPECT_EQ(app::FindContentDir("", nullptr, bin, source), source);
  EXPECT_EQ(app::FindContentDir("", "", bin, source), source);
  EXPECT_EQ(app::FindContentDir("", nullptr, "", source), source);
  // From here the install tree beside `bin` wins over the source. The environment and the option
  // are returned as given, though the test creates no such directories.
  fs::create_directories(root / "share" / "tidepaw");
  EXPECT_EQ(app::FindContentDir("", nullptr, bin, source), root / "share" / "tidepaw");
  EXPECT_EQ(app::FindContentDir("", "from-env", bin, source), "from-env");
  EXPECT_EQ(app::FindContentDir("given", "from-env", bin, source), "given");
  fs::remove_all(root);
}

}  // namespace
