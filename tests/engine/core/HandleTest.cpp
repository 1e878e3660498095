#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Component;
using engine::Handle;
using Scene = tidepaw_test::HeadlessScene;

class Shape : public Component {};
class Circle : public Shape {};
class Box : public Shape {};

// An upcast is safe, so it converts on its own; a downcast or a cast across never does.
static_assert(std::is_convertible_v<Handle<Circle>, Handle<Shape>>);
static_assert(std::is_convertible_v<Handle<Circle>, Handle<Component>>);
static_assert(!std::is_convertible_v<Handle<Shape>, Handle<Circle>>);
static_assert(!std::is_constructible_v<Handle<Circle>, Handle<Shape>>);
static_assert(!std::is_constructible_v<Handle<Box>, Handle<Circle>>);

TEST(Handle, ADowncastIsCheckedAndEveryConversionTurnsNullWithItsTarget) {
  Scene scene;
  Circle& circle = scene.CreateObject("c").Add<Circle>();
  const Handle<Shape> shape = Handle<Circle>(&circle);
  EXPECT_EQ(shape.Get(), &circle);
  EXPECT_EQ(shape.As<Circle>().Get(), &circle);
  EXPECT_EQ(shape.As<Box>().Get(), nullptr);
  EXPECT_EQ(Handle<Shape>().As<Circle>().Get(), nullptr);

  const Handle<Circle> back = shape.As<Circle>();
  scene.Destroy(circle);
  EXPECT_EQ(shape.Get(), nullptr);
  EXPECT_EQ(back.Get(), nullptr);
  EXPECT_EQ(shape.As<Circle>().Get(), nullptr);
}

TEST(Handle, TakenAfterItsTargetWasDestroyedItIsNullAtOnce) {
  Scene scene;
  engine::SceneObject& object = scene.CreateObject("o");
  Circle& circle = object.Add<Circle>();
  scene.Destroy(object);
  // Nothing had pointed at either before: their lifetimes are made now, already ended.
  EXPECT_EQ(Handle<engine::SceneObject>(&object).Get(), nullptr);
  const Handle<Circle> late(&circle);
  EXPECT_EQ(late.Get(), nullptr);
  scene.Tick(0.1f);
  EXPECT_EQ(late.Get(), nullptr);
}

// The remap's table grows as originals are mapped; every one of them, whichever slot it landed
// in, must still lead to its own counterpart, and a handle to anything else must stay as it is.
TEST(Handle, UnderARemapEveryMappedOriginalLeadsToItsCounterpartAndNothingElseMoves) {
  Scene scene;
  constexpr int kCount = 500;
  std::vector<Circle*> originals;
  std::vector<Circle*> counterparts;
  engine::HandleRemap remap;
  for (int i = 0; i < kCount; ++i) {
    originals.push_back(&scene.CreateObject("o").Add<Circle>());
    counterparts.push_back(&scene.CreateObject("c").Add<Circle>());
    remap.Map(*originals.back(), *counterparts.back());
  }
  Circle& outsider = scene.CreateObject("x").Add<Circle>();
  std::vector<Handle<Shape>> handles(originals.begin(), originals.end());
  handles.emplace_back(&outsider);

  std::vector<Handle<Shape>> copies;
  {
    const engine::HandleRemap::Scope scope(remap);
    copies = handles;
  }
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(copies[i].Get(), counterparts[i]) << i;
  EXPECT_EQ(copies.back().Get(), &outsider);
  // Out of the scope a copy is a copy.
  const std::vector<Handle<Shape>> plain = handles;
  EXPECT_EQ(plain.front().Get(), originals.front());

  // A copied handle shares the counterpart's lifetime, not the original's.
  scene.Destroy(*originals.front());
  scene.Destroy(counterparts[1]->Object());
  EXPECT_EQ(copies[0].Get(), counterparts[0]);
  EXPECT_EQ(copies[1].Get(), nullptr);
}

}  // namespace
