#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Component;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;

class Surface : public Component {};
class WideSurface : public Surface {};
class Other : public Component {};
// Not a component itself, as the press handler interfaces are not.
class Pressable {
 public:
  virtual ~Pressable() = default;
};
class Button : public Component, public Pressable {};

TEST(FindFirstActive, FindsDerivedTypesAndInterfacesFirstInSceneOrder) {
  Scene scene;
  SceneObject& a = scene.CreateObject("a");
  SceneObject& a1 = scene.CreateObject("a1", &a);
  SceneObject& b = scene.CreateObject("b");
  // Made first, but the last in scene order.
  auto& onB = b.Add<Surface>();
  b.Add<Button>();
  auto& onA1 = a1.Add<WideSurface>();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onA1);
  EXPECT_EQ(scene.FindFirstActive<WideSurface>(), &onA1);
  EXPECT_EQ(scene.FindFirstActive<Other>(), nullptr);
  EXPECT_NE(scene.FindFirstActive<Pressable>(), nullptr);

  // A parent's components come before its children's, whatever was added first.
  a.Add<Other>();
  auto& onA = a.Add<Surface>();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onA);

  // Reordering the top level, hiding, disabling and destroying each change the answer at once.
  b.SetSiblingIndex(0);
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onB);
  b.Hide();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onA);
  onA.SetEnabled(false);
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onA1);
  scene.Destroy(onA1);
  EXPECT_EQ(scene.FindFirstActive<Surface>(), nullptr);
  scene.Tick(0.1f);
  EXPECT_EQ(scene.FindFirstActive<Surface>(), nullptr);
  b.Show();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &onB);
  scene.Destroy(b);
  scene.Tick(0.1f);
  EXPECT_EQ(scene.FindFirstActive<Pressable>(), nullptr);
}

TEST(FindFirstActive, OfTwoComponentsOnOneObjectTheEarlierAddedComesFirst) {
  Scene scene;
  SceneObject& object = scene.CreateObject("o");
  auto& first = object.Add<WideSurface>();
  object.Add<Surface>();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &first);
}

TEST(FindFirstActive, ATypeWhoseEveryComponentWasFreedIsFoundAgainWhenAnotherIsAdded) {
  Scene scene;
  scene.Destroy(scene.CreateObject("gone").Add<Surface>());
  scene.Tick(0.1f);
  // Asked while no Surface exists: nothing can be decided about the type yet.
  EXPECT_EQ(scene.FindFirstActive<Surface>(), nullptr);
  auto& later = scene.CreateObject("later").Add<Surface>();
  EXPECT_EQ(scene.FindFirstActive<Surface>(), &later);
}

}  // namespace
