#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/OptionTable.h"
#include "app/Options.h"

namespace {

namespace fs = std::filesystem;

app::ParseResult Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "tidepaw");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), "../share/tidepaw");
}

TEST(Options, NumbersOfTimeAndFramesAreFiniteWholeWhereNeededAndBounded) {
  struct Case {
    std::vector<std::string> words;
    bool accepted;
  };
  const Case cases[] = {
      {{"--seconds", "2.5"}, true},
      {{"--seconds", "0"}, true},
      {{"--seconds", "nan"}, false},
      {{"--seconds", "inf"}, false},
      {{"--seconds", "-1"}, false},
      {{"--seconds", "1e30"}, false},
      {{"--seconds", "86401"}, false},
      {{"--seconds", "two"}, false},
      {{"--headless", "--frames", "10"}, true},
      {{"--frames", "0"}, false},
      {{"--frames", "1.5"}, false},
      {{"--frames", "nan"}, false},
      {{"--frames", "1e9"}, false},
      {{"--frames", "-3"}, false},
      {{"--frames", "1e3"}, false},
      {{"--frames", "10.0"}, false},
      {{"--seconds", "0x10"}, false},
      {{"--seconds", "1", "--frames", "2"}, false},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = Parse(c.words);
    EXPECT_EQ(parsed.options.has_value(), c.accepted) << c.words[0] << " " << c.words[1];
    if (!c.accepted) {
      EXPECT_NE(parsed.exitCode, 0) << c.words[0] << " " << c.words[1];
    }
  }
  EXPECT_FLOAT_EQ(*Parse({"--seconds", "2.5"}).options->seconds, 2.5f);
  EXPECT_EQ(*Parse({"--headless", "--frames", "10"}).options->frames, 10);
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

TEST(Options, ContentIsFoundFromTheOptionThenTheEnvironmentThenTheInstallThenTheBuildTree) {
  const fs::path root =
      fs::temp_directory_path() / ("tidepaw-options-" + std::to_string(std::random_device{}()));
  const fs::path games = root / "games";
  fs::create_directories(games);
  const fs::path installed = "../share/games/tidepaw";

  EXPECT_EQ(app::FindContentDir("", nullptr, games, installed), fs::path());
  EXPECT_EQ(app::FindContentDir("", "", games, installed), fs::path());
  EXPECT_EQ(app::FindContentDir("", nullptr, "", installed), fs::path());
  fs::create_directories(games / "content");
  EXPECT_EQ(app::FindContentDir("", nullptr, games, installed), games / "content");
  fs::create_directories(root / "share" / "games" / "tidepaw");
  EXPECT_EQ(app::FindContentDir("", nullptr, games, installed), root / "share" / "games" / "tidepaw");
  EXPECT_EQ(app::FindContentDir("", "from-env", games, installed), "from-env");
  EXPECT_EQ(app::FindContentDir("given", "from-env", games, installed), "given");
  fs::remove_all(root);
}

TEST(Options, UsageErrorsAreOneLineOfTheProgramWithAHintAndExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"stray"},
      {"--frames", "nan"},
      {"--seconds", "1", "--frames", "2"},
      {"--seed", "x"},
      {"--script"},
      {"--content", "/no/such/dir"},
      {"--window-size", "3x3"},
      {"--frames", "10"},
      {"--import-save", "/no/such/file"},
  };
  for (const auto& words : cases) {
    const app::ParseResult parsed = Parse(words);
    EXPECT_FALSE(parsed.options.has_value()) << words[0];
    EXPECT_EQ(parsed.exitCode, app::kUsageExit) << words[0];
    EXPECT_TRUE(parsed.error.starts_with("tidepaw: ")) << parsed.error;
    EXPECT_NE(parsed.error.find("--help"), std::string::npos) << parsed.error;
    EXPECT_EQ(std::count(parsed.error.begin(), parsed.error.end(), '\n'), 1) << parsed.error;
    EXPECT_TRUE(parsed.output.empty()) << words[0];
  }
}

TEST(Options, FramesCountOnlyInHeadlessRuns) {
  EXPECT_FALSE(Parse({"--frames", "10"}).options.has_value());
  EXPECT_EQ(*Parse({"--headless", "--frames", "10"}).options->frames, 10);
}

TEST(Options, HelpShowsEveryOptionEveryVariableAndTheDefaultsInColumnsThatDoNotTouch) {
  const app::ParseResult help = Parse({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  for (const app::OptionDoc& doc : app::DocumentedOptions())
    EXPECT_NE(help.output.find("  " + std::string(doc.name)), std::string::npos) << doc.name;
  for (const app::VariableDoc& doc : app::DocumentedVariables())
    EXPECT_NE(help.output.find(std::string(doc.name)), std::string::npos) << doc.name;
  EXPECT_NE(help.output.find(app::DefaultDataDir().string()), std::string::npos);
  // Every text starts in the same column, after two spaces at least; a name too long for its
  // column stands on a line of its own.
  constexpr std::size_t kTextColumn = 28;
  std::istringstream lines(help.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    if (line.starts_with("  ") && line.size() > kTextColumn) {
      EXPECT_EQ(line.substr(kTextColumn - 2, 2), "  ") << line;
      EXPECT_NE(line[kTextColumn], ' ') << line;
    }
  }
  EXPECT_EQ(help.output.find("Excludes"), std::string::npos);
}

TEST(Options, EveryDocumentedOptionIsOneTheParserKnows) {
  for (const app::OptionDoc& doc : app::DocumentedOptions()) {
    std::vector<std::string> words = {std::string(doc.name)};
    if (!doc.argument.empty()) words.push_back("1");
    const app::ParseResult parsed = Parse(words);
    EXPECT_EQ(parsed.error.find("not expected"), std::string::npos) << doc.name << ": " << parsed.error;
  }
}

TEST(Options, TheReadmesOptionTableNamesEveryOption) {
  std::ifstream readme(fs::path(TIDEPAW_CONTENT_DIR).parent_path() / "README.md");
  ASSERT_TRUE(readme);
  const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
  for (const app::OptionDoc& doc : app::DocumentedOptions())
    EXPECT_NE(text.find("`" + std::string(doc.name)), std::string::npos) << doc.name;
}

TEST(Options, TheManualPageIsWrittenFromTheSameTable) {
  const app::ParseResult man = Parse({"--man-page"});
  ASSERT_EQ(man.exitCode, 0);
  EXPECT_TRUE(man.output.starts_with(".TH TIDEPAW 6 ")) << man.output.substr(0, 40);
  for (const app::OptionDoc& doc : app::DocumentedOptions()) {
    std::string roffName;
    for (const char c : doc.name) roffName += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(man.output.find("\\fB" + roffName + "\\fR"), std::string::npos) << doc.name;
  }
}

}  // namespace
