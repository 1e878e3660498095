/*
 * Steps a timed banner through its cycle of waiting, appearing, staying up and leaving. The
 * animator's play counts tell when it came and went, while the button, the bar's fill and the
 * turning rays tell what state it is in. Times are checked a frame or two either side of a change,
 * since frames last 1/8 s. The last test checks the bar's fill formula without a scene.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/rewards/BarAnimation.h"
#include "game/rewards/TokenBanner.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// A banner that comes every 10 s, takes 0.5 s to appear and stays 4 s. Time moves in steps of
// 1/8 s (the fixed step of 0.02 s runs as often as that asks for).
class BannerWorld {
 public:
  GameWorld world;
  engine::UiImage* bar = nullptr;
  engine::UiButton* button = nullptr;
  engine::AnimationPlayer* animator = nullptr;
  engine::SceneObject* rays = nullptr;
  game::TokenBanner* banner = nullptr;

  BannerWorld() {
    engine::SceneObject& object = world.Scene().CreateObject("OfferBanner");
    bar = &world.Scene().CreateObject("Fill", &object).Add<engine::UiImage>();
    rays = &world.Scene().CreateObject("Rays", &object);
    button = &object.Add<engine::UiButton>();
    animator = &object.Add<engine::AnimationPlayer>();
    // The player gets both states by name before the banner is added, and Played() counts by the
    // same names.
    animator->states.resize(2);
    animator->states[0].name = "Appear";
    animator->states[1].name = "Disappear";
    banner = &object.Add<game::TokenBanner>();
    banner->recharge = 10.0f;
    banner->seconds = 4.0f;
    banner->animationTime = 0.5f;
    banner->bar = bar;
    banner->button = button;
    banner->animator = animator;
    banner->rotatedObject = rays;
    // Runs one frame, so a test's own time starts at 1/8 s on the scene's clock.
    Advance(0.125f);
  }

  void Advance(float seconds) {
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) world.Scene().Tick(0.125f);
  }
  int Played(const char* state) const { return animator->PlayCount(state); }
};

TEST(TokenBanner, TheBannerComesAfterItsRechargeStaysItsSecondsAndGoesAgain) {
  BannerWorld world;
  EXPECT_FALSE(world.button->interactable);
  world.Advance(9.75f);
  EXPECT_EQ(world.Played("Appear"), 0);
  world.Advance(0.25f);
  EXPECT_EQ(world.Played("Appear"), 1);
  EXPECT_TRUE(world.button->interactable);
  EXPECT_FLOAT_EQ(world.bar->fillAmount, 1.0f);

  // Half a second of appearing and then 2 of the 4 s leave the bar half full. The tolerance of
  // 0.05 stands for 0.2 s of that span.
  world.Advance(0.5f + 2.0f);
  EXPECT_NEAR(world.bar->fillAmount, 0.5f, 0.05f);
  const float turned = world.rays->LocalRotation();
  EXPECT_NE(turned, 0.0f);

  // Reaches 4.5 s after the appearance began: 0.5 s to appear plus 4 s up.
  world.Advance(2.0f);
  EXPECT_EQ(world.Played("Disappear"), 1);
  EXPECT_FALSE(world.button->interactable);
  EXPECT_LE(world.bar->fillAmount, 0.05f);
  const float stopped = world.rays->LocalRotation();
  world.Advance(1.0f);
  EXPECT_FLOAT_EQ(world.rays->LocalRotation(), stopped);

  // With the second already spent on the rays, this makes 10 s since the banner left.
  world.Advance(9.0f);
  EXPECT_EQ(world.Played("Appear"), 2);
}

TEST(TokenBanner, ATapDuringTheAppearanceTakesTheBannerAwayAndRestartsTheFullWait) {
  BannerWorld world;
  // The banner has only just begun to appear, well inside its 0.5 s, yet already counts as up.
  world.Advance(10.125f);
  ASSERT_TRUE(world.banner->IsUp());
  world.banner->Dissapear();
  EXPECT_FALSE(world.button->interactable);
  EXPECT_FALSE(world.banner->IsUp());
  EXPECT_EQ(world.Played("Disappear"), 1);

  // One frame short of a full 10 s after the tap; the next two frames carry it past.
  world.Advance(9.875f);
  EXPECT_EQ(world.Played("Appear"), 1);
  EXPECT_EQ(world.Played("Disappear"), 1);
  world.Advance(0.25f);
  EXPECT_EQ(world.Played("Appear"), 2);
}

TEST(TokenBanner, DissapearWhileWaitingStartsTheWaitOver) {
  BannerWorld world;
  world.Advance(8.0f);
  // Two seconds before the banner was due. The animation plays although the banner is not up, and
  // the wait starts again from 10 s.
  world.banner->Dissapear();
  EXPECT_EQ(world.Played("Disappear"), 1);
  world.Advance(9.75f);
  EXPECT_EQ(world.Played("Appear"), 0);
  world.Advance(0.25f);
  EXPECT_EQ(world.Played("Appear"), 1);
}

TEST(TokenBanner, ABannerHiddenWhileUpComesBackAfterAFullWaitWhenShownAgain) {
  BannerWorld world;
  // About 2 s into the banner's stay, so hiding cuts it short.
  world.Advance(12.0f);
  world.banner->Object().Hide();
  EXPECT_FALSE(world.button->interactable);
  world.banner->Object().Show();
  world.Advance(9.875f);
  EXPECT_EQ(world.Played("Appear"), 1);
  world.Advance(0.25f);
  EXPECT_EQ(world.Played("Appear"), 2);
  EXPECT_TRUE(world.button->interactable);
}

TEST(BarAnimation, TheFillRunsFromFullToEmptyOverItsSpan) {
  // The arguments are start, span and current time: at 4, 2 of the 4 s from 2 have passed, which
  // leaves 0.5.
  EXPECT_FLOAT_EQ(game::BarFill(2.0f, 4.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(game::BarFill(2.0f, 4.0f, 4.0f), 0.5f);
  EXPECT_FLOAT_EQ(game::BarFill(2.0f, 4.0f, 6.0f), 0.0f);
  // An empty span gives an empty bar, where dividing by it would give no usable number.
  EXPECT_FLOAT_EQ(game::BarFill(2.0f, 0.0f, 2.0f), 0.0f);
}

}  // namespace
}  // namespace game_test
