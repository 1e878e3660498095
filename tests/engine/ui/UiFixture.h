#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace ui_test {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

using tidepaw_test::kFrame;

// Keeps what each frame drew, in order.
class RecordingRenderer : public engine::Renderer {
 public:
  void BeginFrame(engine::Color) override {
    sprites.clear();
    texts.clear();
  }
  void DrawSprite(const engine::SpriteDraw& draw) override { sprites.push_back(draw); }
  void DrawText(const engine::TextDraw& draw) override { texts.push_back(draw); }
  void EndFrame() override {}
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  std::vector<std::string> SpriteIds() const {
    std::vector<std::string> ids;
    for (const auto& sprite : sprites) ids.push_back(sprite.sprite);
    return ids;
  }

  std::vector<engine::SpriteDraw> sprites;
  std::vector<engine::TextDraw> texts;
};

// One line per notification a taker heard, "<object> <kind>", in the order heard.
using Heard = std::vector<std::string>;

// Takes the pointer notifications of `kinds` and writes each into a shared list.
class Taker : public engine::Component, public engine::PointerHandler {
 public:
  Taker(unsigned takes, Heard& heard) : kinds(takes), heard_(heard) {}

  unsigned kinds;
  // The last event of each notification, for what it carries.
  engine::PointerEvent last;

  unsigned HandledPointerKinds() const override { return kinds; }
  void OnPointerDown(const engine::PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const engine::PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const engine::PointerEvent& e) override { Note("click", e); }
  void OnBeginDrag(const engine::PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const engine::PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const engine::PointerEvent& e) override { Note("end", e); }
  void OnDrop(const engine::PointerEvent& e) override {
    Note("drop " + (e.dragged ? e.dragged->Name() : std::string("nothing")), e);
  }

 private:
  void Note(const std::string& what, const engine::PointerEvent& e) {
    last = e;
    heard_.push_back(Object().Name() + " " + what);
  }
  Heard& heard_;
};

// A 540 x 960 display, a camera of size 5 at the origin and a camera-bound canvas 960 units tall,
// so one canvas unit is one screen pixel and the canvas's centre is the screen's (270, 480).
class UiScene : public ::testing::Test {
 protected:
  UiScene() {
    scene.GetPlatform().display = {540, 960, 1.0f};
    scene.GetPlatform().SetRenderer(renderer);
    ui = &engine::UiSystem::Install(scene);
    camera = &scene.CreateObject("Camera").Add<engine::Camera>();
    camera->size = 5.0f;
    canvas = &MakeCanvas("Canvas");
  }

  SceneObject& MakeCanvas(const std::string& name, int sortOrder = 0, bool worldSpace = false) {
    SceneObject& object = scene.CreateObject(name);
    object.Add<engine::UiRect>();
    auto& own = object.Add<engine::Canvas>();
    own.sortOrder = sortOrder;
    own.worldSpace = worldSpace;
    return object;
  }

  // An element of `size` whose pivot sits `offset` from its parent's centre; with a picture that
  // catches presses unless told otherwise.
  SceneObject& Element(const std::string& name, SceneObject& parent, Vec2 size, Vec2 offset = {},
                       bool catches = true) {
    SceneObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.Add<engine::UiRect>();
    rect.size = size;
    rect.offset = offset;
    auto& image = object.Add<engine::UiImage>();
    image.sprite.id = name;
    image.raycastTarget = catches;
    return object;
  }

  // The screen point of a canvas point of the main canvas.
  static Vec2 Screen(Vec2 canvasPoint) { return {270.0f + canvasPoint.x, 480.0f - canvasPoint.y}; }

  void Send(engine::PointerPhase phase, Vec2 screen, int pointer = 0) {
    scene.GetPlatform().input.Push({pointer, phase, screen.x, screen.y});
    scene.Tick(kFrame);
  }
  void Tap(Vec2 screen) {
    Send(engine::PointerPhase::Down, screen);
    Send(engine::PointerPhase::Up, screen);
  }

  RecordingRenderer renderer;
  tidepaw_test::HeadlessScene scene;
  engine::UiSystem* ui = nullptr;
  engine::Camera* camera = nullptr;
  SceneObject* canvas = nullptr;
  Heard heard;
};

}  // namespace ui_test
