#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace {

using engine::Component;
using engine::Handle;
using engine::Scene;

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

}  // namespace
