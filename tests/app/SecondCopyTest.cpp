/*
 * Holds a data folder with an open store in the test's own process, checks that app::Run refuses
 * that folder with one logged error and a word on stderr, then closes the store and checks that
 * the same run succeeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A single frame lets a run that does start end by itself.
app::Options HeadlessRun(const fs::path& dataDir) {
  app::Options options;
  options.headless = true;
  options.frames = 1;
  options.contentDir = TIDEPAW_CONTENT_DIR;
  options.dataDir = dataDir;
  return options;
}

// Two copies on one folder used to write over each other's progress without a word.
TEST(SecondCopy, RefusesToStartOnAFolderInUseAndSaysWhy) {
  const fs::path dir =
      fs::temp_directory_path() / ("tidepaw-copies-" + std::to_string(std::random_device{}()));
  std::unique_ptr<engine::SqlitePrefsStore> first = engine::SqlitePrefsStore::Open(dir);
  ASSERT_NE(first, nullptr);
  // A value to compare after the refused run, which must not touch the save.
  first->SetInt("energy", 17);

  {
    engine::Log::Capture log;
    ::testing::internal::CaptureStderr();
    EXPECT_NE(app::Run(HeadlessRun(dir)), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
    EXPECT_NE(
        log.Errors().front().find("Another copy of the game is using the data folder '" + dir.string() + "'"),
        std::string::npos)
        << log.Errors().front();
    EXPECT_NE(said.find("not starting"), std::string::npos) << said;
  }
  EXPECT_EQ(first->GetInt("energy"), 17);

  // Closing the store gives up the folder; without this the next run would be refused too.
  first.reset();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(app::Run(HeadlessRun(dir)), 0) << "the folder stayed held after its store closed";
  ::testing::internal::GetCapturedStdout();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
