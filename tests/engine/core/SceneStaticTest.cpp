#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneStatic.h"
#include "tests/HeadlessScene.h"

namespace {

using Scene = tidepaw_test::HeadlessScene;

// Statics as the game defines them: process-wide, with a start value of their own.
engine::SceneStatic<int> tab{2};
engine::SceneStatic<bool> open{false};
engine::SceneEvent<int> stepped;

struct StaticsListener {
  int heard = 0;
  void Heard(int) { ++heard; }
};

// What a scene leaves behind: a changed value, a raised flag and a handler still subscribed.
void Dirty(StaticsListener& listener) {
  tab = 5;
  open = true;
  stepped.Add(&listener, &StaticsListener::Heard);
}

bool Clean() { return tab == 2 && !open && stepped.HandlerCount() == 0; }

TEST(SceneStatic, ReadsAndWritesAsItsValue) {
  Scene scene;
  tab = 4;
  ++tab.Get();
  EXPECT_EQ(tab, 5);
  open = true;
  EXPECT_TRUE(open);
}

TEST(SceneStatic, EveryStaticStartsCleanOnceTheRunningSceneHasEnded) {
  StaticsListener listener;
  {
    Scene scene;
    Dirty(listener);
    stepped.Raise(1);
    EXPECT_EQ(listener.heard, 1);
  }
  EXPECT_TRUE(Clean());
  stepped.Raise(1);
  EXPECT_EQ(listener.heard, 1) << "a handler of the scene that ended is gone";
}

TEST(SceneStatic, NothingIsResetWhileAnotherRunningSceneStillLives) {
  StaticsListener listener;
  auto first = std::make_unique<Scene>();
  std::optional<Scene> second(std::in_place);
  Dirty(listener);
  first.reset();
  EXPECT_EQ(tab, 5);
  EXPECT_EQ(stepped.HandlerCount(), 1u);
  second.reset();
  EXPECT_TRUE(Clean());
}

TEST(SceneStatic, ASceneThatOnlyHoldsTreesNeitherCountsNorResets) {
  StaticsListener listener;
  Scene running;
  const int before = engine::SceneStatics::RunningScenes();
  Dirty(listener);
  { engine::Scene trees(engine::Scene::TreesOnly{}); }
  EXPECT_EQ(engine::SceneStatics::RunningScenes(), before);
  EXPECT_EQ(tab, 5);
  EXPECT_TRUE(open);
  stepped.Remove(&listener, &StaticsListener::Heard);
}

}  // namespace
