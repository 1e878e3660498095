#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SystemFont.h"

namespace {

namespace fs = std::filesystem;

TEST(SystemFont, AChosenFileComesFirst) {
  const fs::path chosen = fs::path(TIDEPAW_CONTENT_DIR) / "items.json";
  engine::Log::Capture log;
  EXPECT_EQ(engine::SystemFont(chosen.c_str()), chosen);
  EXPECT_TRUE(log.Errors().empty());
}

TEST(SystemFont, WithoutAChoiceFontconfigFindsAFontThatExists) {
  for (const char* chosen : {static_cast<const char*>(nullptr), ""}) {
    engine::Log::Capture log;
    const fs::path found = engine::SystemFont(chosen);
    EXPECT_TRUE(fs::is_regular_file(found)) << found;
    EXPECT_TRUE(log.Errors().empty());
  }
}

TEST(SystemFont, AChosenFileThatIsMissingIsReportedAndTheSearchGoesOn) {
  engine::Log::Capture log;
  const fs::path found = engine::SystemFont("/no/such/font.ttf");
  EXPECT_TRUE(fs::is_regular_file(found)) << found;
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("/no/such/font.ttf"), std::string::npos);
}

TEST(SystemFont, NoFontAnywhereIsOneLineThatSaysHowToMendIt) {
  // A fontconfig setup that knows no font folder, as on a machine without fonts.
  const fs::path config = fs::temp_directory_path() / "tidepaw-no-fonts.conf";
  {
    std::ofstream out(config);
    out << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  }
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  engine::Log::Capture log;
  EXPECT_TRUE(engine::SystemFont(nullptr).empty());
  unsetenv("FONTCONFIG_FILE");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("TIDEPAW_FONT"), std::string::npos);
}

}  // namespace
