#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Camera;

TEST(MainCamera, IsTheRunningCameraThatStartedFirstAndTheNextOneWhenItStops) {
  tidepaw_test::HeadlessScene scene;
  EXPECT_EQ(Camera::Main(scene), nullptr);
  engine::SceneObject& hiddenOne = scene.CreateObject("Hidden");
  hiddenOne.Hide();
  hiddenOne.Add<Camera>();
  EXPECT_EQ(Camera::Main(scene), nullptr) << "a camera that does not run is nobody's main camera";

  Camera& first = scene.CreateObject("First").Add<Camera>();
  Camera& second = scene.CreateObject("Second").Add<Camera>();
  EXPECT_EQ(Camera::Main(scene), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(scene), &second);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::Main(scene), &second) << "the one running longest stays main";
  scene.Destroy(second.Object());
  EXPECT_EQ(Camera::Main(scene), &first);
  hiddenOne.Show();
  scene.Destroy(first);
  EXPECT_EQ(Camera::Main(scene), hiddenOne.Get<Camera>());
}

TEST(MainCamera, EachSceneHasItsOwn) {
  tidepaw_test::HeadlessScene a;
  tidepaw_test::HeadlessScene b;
  Camera& ofA = a.CreateObject("Camera").Add<Camera>();
  EXPECT_EQ(Camera::Main(a), &ofA);
  EXPECT_EQ(Camera::Main(b), nullptr);
  {
    tidepaw_test::HeadlessScene passing;
    passing.CreateObject("Camera").Add<Camera>();
  }
  EXPECT_EQ(Camera::Main(a), &ofA) << "a scene torn down takes its camera along";
}

}  // namespace
