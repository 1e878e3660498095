#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "app/CountedFrames.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

using FrameKind = app::FrameStart::Kind;

// Answers the starts it was given, one a frame, and counts the desktop loop's pacing.
class ListedFrames : public app::FrameSource {
 public:
  explicit ListedFrames(std::vector<app::FrameStart> starts) : starts_(std::move(starts)) {}

  app::FrameStart BeginFrame() override {
    return next_ < starts_.size() ? starts_[next_++] : app::FrameStart{FrameKind::Over};
  }
  void Pace() override { ++paced; }

  int paced = 0;

 private:
  std::vector<app::FrameStart> starts_;
  std::size_t next_ = 0;
};

class FrameLoop : public ::testing::Test {
 protected:
  FrameLoop() : session_(TIDEPAW_CONTENT_DIR, store_, platform_, 1) {}
  void SetUp() override { ASSERT_TRUE(session_.Ok()); }

  engine::MemoryPrefsStore store_;
  engine::Platform platform_;
  app::GameSession session_;
};

TEST_F(FrameLoop, ASkippedFrameNeitherUpdatesNorPlaysTimeAndTheLoopStopsWhenTheSourceIsOver) {
  ListedFrames source(
      {{FrameKind::Run, 0.05f}, {FrameKind::Skip}, {FrameKind::Skip}, {FrameKind::Run, 0.02f}});
  const std::uint64_t first = session_.Scene().FrameCount();
  app::RunFrames(session_, source);
  EXPECT_EQ(session_.Scene().FrameCount(), first + 2);
  EXPECT_FLOAT_EQ(session_.Scene().Time(), 0.07f);
  // Between every two frames, skipped ones included, and not after the last.
  EXPECT_EQ(source.paced, 4);
  EXPECT_FALSE(app::RunFrame(session_, source));
}

TEST_F(FrameLoop, AHeadlessRunIsItsCountOfSixtiethsOfASecond) {
  app::CountedFrames source(90);
  const std::uint64_t first = session_.Scene().FrameCount();
  app::RunFrames(session_, source);
  EXPECT_EQ(session_.Scene().FrameCount(), first + 90);
  EXPECT_NEAR(session_.Scene().Time(), 1.5f, 1e-4f);
}

}  // namespace
