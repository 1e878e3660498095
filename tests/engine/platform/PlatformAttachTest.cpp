#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "tests/Frame.h"

namespace {

using tidepaw_test::kFrame;

// A scene on its own platform and store, with nothing attached yet.
struct Unattached {
  engine::Platform platform;
  engine::MemoryPrefsStore store;
  engine::Scene scene{platform, store};
};

TEST(PlatformAttach, AStageAttachedAfterThePlatformSeesTheFramesSamplesAndTheHandedOverWorkDone) {
  Unattached world;
  world.platform.AttachTo(world.scene);
  bool workRan = false;
  bool workRanBeforeTheStage = false;
  std::size_t samplesSeen = 0;
  world.scene.AddInputStage([&] {
    samplesSeen = world.platform.input.FrameSamples().size();
    workRanBeforeTheStage = workRan;
  });
  world.platform.mainThread.Post([&] { workRan = true; });
  world.platform.input.Push({0, engine::PointerPhase::Down, 10.0f, 20.0f});
  world.scene.Tick(kFrame);
  EXPECT_EQ(samplesSeen, 1u);
  EXPECT_TRUE(workRanBeforeTheStage);
  world.scene.Tick(kFrame);
  EXPECT_EQ(samplesSeen, 0u) << "a frame takes only the samples pushed since the last one";
}

TEST(PlatformAttach, ASceneThePlatformIsNotAttachedToTakesNoInputAndRunsNoHandedOverWork) {
  Unattached world;
  bool workRan = false;
  world.platform.mainThread.Post([&] { workRan = true; });
  world.platform.input.Push({0, engine::PointerPhase::Down, 10.0f, 20.0f});
  world.scene.Tick(kFrame);
  EXPECT_TRUE(world.platform.input.FrameSamples().empty());
  EXPECT_FALSE(workRan);
}

}  // namespace
