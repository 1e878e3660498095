#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/services/AnalyticsProvider.h"
#include "game/analytics/Analytics.h"
#include "game/analytics/EventSender.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::DependencyStatus;
using game::Analytics;
using Events = std::vector<std::string>;

// Copies the record into a vector, so it can be compared directly with a braced list and does not
// change when more events follow.
Events Sent(engine::Scene& scene) {
  const auto& logged = scene.GetPlatform().NullAnalytics().Logged();
  return {logged.begin(), logged.end()};
}

// A scene with the analytics singleton and a sender, over the recording provider, whose check
// answers `status` at once or, when deferred, once the test completes it from a worker thread.
class AnalyticsWorld {
 public:
  explicit AnalyticsWorld(DependencyStatus status, bool deferred = false) {
    engine::RecordingAnalytics& provider = scene.GetPlatform().NullAnalytics();
    provider.status = status;
    provider.problem = "the event log 'analytics.jsonl' has no folder to be kept in";
    provider.deferred = deferred;
    analytics = &scene.CreateObject("Analytics").Add<Analytics>();
    sender = &scene.CreateObject("Sender").Add<game::EventSender>();
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }

  tidepaw_test::HeadlessScene scene;
  Analytics* analytics = nullptr;
  game::EventSender* sender = nullptr;
};

TEST(Analytics, OnceTheCheckSucceededEachEventGoesOutAtOnceWithItsDebugLine) {
  AnalyticsWorld world(DependencyStatus::Available);
  EXPECT_EQ(world.analytics->CurrentState(), Analytics::State::Usable);
  // Started after the world is built, so the exact comparison below sees only the lines of this
  // one event.
  engine::Log::Capture log;
  world.sender->SendEvent("island_open_1");
  EXPECT_EQ(Sent(world.scene), Events{"island_open_1"});
  EXPECT_EQ(log.Debugs(), Events{"island_open_1 Event Logged"});
  EXPECT_TRUE(log.Errors().empty());
}

TEST(Analytics, EventsBeforeTheAnswerWaitAndGoOutInOrderOnSuccess) {
  AnalyticsWorld world(DependencyStatus::Available, true);
  engine::Log::Capture log;
  world.sender->SendEvent("first_launch");
  world.sender->SendEvent("tutorial_step_0");
  world.Frame();
  EXPECT_TRUE(Sent(world.scene).empty()) << "nothing before the check answers";
  EXPECT_TRUE(log.Debugs().empty());
  // Shows that the two events are held and not lost, which the empty record alone could not tell.
  EXPECT_EQ(world.analytics->Waiting(), 2u);
  world.scene.GetPlatform().NullAnalytics().Complete();
  EXPECT_TRUE(Sent(world.scene).empty()) << "the answer is taken over on the main thread, in a frame";
  world.Frame();
  // The brackets around the list keep the macro from taking its comma as the end of an argument.
  EXPECT_EQ(Sent(world.scene), (Events{"first_launch", "tutorial_step_0"}));
  world.sender->SendEvent("tutorial_step_1");
  EXPECT_EQ(Sent(world.scene).back(), "tutorial_step_1");
  EXPECT_EQ(world.analytics->Waiting(), 0u);
}

TEST(Analytics, AFailedCheckIsOneErrorLineAndEveryEventIsDroppedWithoutATrace) {
  AnalyticsWorld world(DependencyStatus::UnavailableMissing, true);
  world.sender->SendEvent("first_launch");
  engine::Log::Capture log;
  world.scene.GetPlatform().NullAnalytics().Complete();
  world.Frame();
  world.Frame();
  world.sender->SendEvent("tutorial_step_0");
  EXPECT_EQ(world.analytics->CurrentState(), Analytics::State::Failed);
  EXPECT_EQ(log.Errors(),
            Events{"Play events are not recorded this time: the event log 'analytics.jsonl' has no "
                   "folder to be kept in"});
  EXPECT_TRUE(log.Debugs().empty());
  EXPECT_TRUE(Sent(world.scene).empty());
  EXPECT_EQ(world.analytics->Waiting(), 0u);
}

TEST(Analytics, ACheckThatNeverAnswersKeepsABoundedList) {
  AnalyticsWorld world(DependencyStatus::Available, true);
  for (int i = 0; i < 10000; ++i) world.sender->SendEvent("tap");
  // 10000 events are sent and at most 256 may remain. The test does not fix which of them are
  // kept.
  EXPECT_LE(world.analytics->Waiting(), 256u);
}

TEST(Analytics, AnAnswerAfterTheSingletonIsGoneLandsNowhere) {
  auto world = std::make_unique<AnalyticsWorld>(DependencyStatus::Available, true);
  // The provider belongs to the scene's platform and not to the singleton, so it can still answer
  // after the singleton has been destroyed.
  engine::RecordingAnalytics& provider = world->scene.GetPlatform().NullAnalytics();
  world->scene.Destroy(world->analytics->Object());
  world->Frame();
  provider.Complete();
  world->Frame();
  EXPECT_TRUE(Sent(world->scene).empty());
}

TEST(Analytics, ASecondCopyRemovesItselfAndTheFirstStaysInCharge) {
  AnalyticsWorld world(DependencyStatus::Available);
  world.scene.CreateObject("Again").Add<Analytics>();
  EXPECT_EQ(Analytics::Instance, world.analytics);
  // Only the extra component goes; its object can still be found by name. The count below shows
  // that the copy did not start a second check of its own.
  EXPECT_EQ(world.scene.FindByName("Again")->Get<Analytics>(), nullptr);
  EXPECT_EQ(world.scene.GetPlatform().NullAnalytics().ChecksStarted(), 1);
}

TEST(EventSender, WithoutAnalyticsInTheSceneItNamesItselfInOneErrorLine) {
  tidepaw_test::HeadlessScene scene;
  auto& sender = scene.CreateObject("Hooks").Add<game::EventSender>();
  engine::Log::Capture log;
  sender.SendEvent("house_level_1");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'Hooks'"), std::string::npos) << log.Errors()[0];
  EXPECT_TRUE(Sent(scene).empty());
}

}  // namespace
