#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/input/PressRouting.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/character/AIMover.h"
#include "game/character/AnimationController.h"
#include "game/interact/Interactor.h"
#include "game/interact/TouchControl.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/game/interact/IslandFixture.h"

namespace game_test {

// Two animation states that loop, as every skin has them.
inline void AddWalkAndIdle(engine::AnimationPlayer& player) {
  player.states.resize(2);
  player.states[0].name = "Walk";
  player.states[0].loop = true;
  player.states[0].offset = {{0.0f, {0.0f, 0.0f}}, {0.2f, {0.0f, 0.05f}}, {0.4f, {0.0f, 0.0f}}};
  player.states[1].name = "Idle";
  player.states[1].loop = true;
  player.states[1].scale = {{0.0f, {1.0f, 1.0f}}, {0.5f, {1.0f, 1.02f}}, {1.0f, {1.0f, 1.0f}}};
}

// The island of Island with the cat on it: walkable ground 5 wide and 8 high around the origin
// with open water beyond x = ±2.5, the navigation surface, the camera at the origin (size 5 on
// the 540 x 960 display), the cat with its mover, interactor and skin, and the tap input. The
// interactables of Island stand at (1, 2) and are used from (1, 1.5).
class CatIsland : public Island {
 public:
  static constexpr engine::Vec3 kCatStart{-1.0f, -2.0f, 0.0f};
  static constexpr engine::Vec3 kWater{2.7f, 0.0f, 0.0f};

  explicit CatIsland(const Slots& inventory = Slots(6, "")) : Island(inventory) {
    engine::SceneObject& ground = Scene().CreateObject("Ground");
    auto& box = ground.Add<engine::BoxCollider2D>();
    box.size = {5.0f, 8.0f};
    box.walkable = true;
    Scene().CreateObject("Nav").Add<engine::NavSurface>();
    camera_ = &Scene().CreateObject("Camera").Add<engine::Camera>();
    engine::PressRouting::Install(Scene());

    cat_ = &Scene().CreateObject("Cat");
    cat_->SetLocalPosition(kCatStart);
    agent_ = &cat_->Add<engine::NavAgent>();
    mover_ = &cat_->Add<game::AIMover>();
    mover_->agent = agent_;
    interactor_ = &cat_->Add<game::Interactor>();
    art_ = &Scene().CreateObject("Art", cat_);
    skin_ = &art_->Add<engine::AnimationPlayer>();
    AddWalkAndIdle(*skin_);
    looks_ = &cat_->Add<game::AnimationController>();
    looks_->animator = skin_;
    looks_->rotatedGO = art_;

    touch_ = &Scene().CreateObject("Input").Add<game::TouchControl>();
    touch_->aimover = mover_;
    touch_->interactor = interactor_;
    touch_->clickSound.id = "click";
  }

  engine::SceneObject& Cat() { return *cat_; }
  engine::SceneObject& Art() { return *art_; }
  engine::NavAgent& Agent() { return *agent_; }
  game::AIMover& Mover() { return *mover_; }
  game::Interactor& Interactor() { return *interactor_; }
  game::AnimationController& Looks() { return *looks_; }
  engine::AnimationPlayer& Skin() { return *skin_; }
  game::TouchControl& Touch() { return *touch_; }
  engine::Vec3 CatAt() { return cat_->WorldPosition(); }

  // A finger coming down over the world point, and lifted again; one frame each.
  void Tap(engine::Vec3 world, int finger = 0) {
    Press(world, finger);
    Lift(finger);
  }
  void Press(engine::Vec3 world, int finger = 0) {
    const engine::Vec2 screen = camera_->WorldToScreen(world);
    Scene().GetPlatform().input.Push({finger, engine::PointerPhase::Down, screen.x, screen.y});
    Step();
  }
  void Lift(int finger = 0) {
    Scene().GetPlatform().input.Push({finger, engine::PointerPhase::Up, 0.0f, 0.0f});
    Step();
  }

  // Frames until the cat stands still again; false when it still walks after `seconds`.
  bool WalkUntilStopped(float seconds = 10.0f) {
    const float until = Scene().Time() + seconds;
    do Step();
    while (!game::AIMover::IsStoped && Scene().Time() < until);
    return game::AIMover::IsStoped;
  }

  static float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

 private:
  engine::Camera* camera_ = nullptr;
  engine::SceneObject* cat_ = nullptr;
  engine::SceneObject* art_ = nullptr;
  engine::NavAgent* agent_ = nullptr;
  game::AIMover* mover_ = nullptr;
  game::Interactor* interactor_ = nullptr;
  engine::AnimationPlayer* skin_ = nullptr;
  game::AnimationController* looks_ = nullptr;
  game::TouchControl* touch_ = nullptr;
};

}  // namespace game_test
