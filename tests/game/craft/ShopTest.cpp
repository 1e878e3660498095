/*
 * Exercises a shop's timed boost through the value it changes, the static
 * game::Bench::ProductionSpeed, and through the bar and countdown text that show the time left.
 * ShopWorld wires a game::Shop to a hidden bar beside a working bench; a test starts the boost
 * with StartIncProduce, moves time with Advance and reads speed, text and fill. The last two tests
 * lay wood on the bench and check when crafted items come out, so they cover how the boost meets
 * an item already begun.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/craft/Shop.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

// A bench beside the boost, whose bar and countdown start hidden as the scene authors them.
class ShopWorld : public BenchWorld {
 public:
  // Two wood make one stone in 5 s at normal speed, so the boost's speed of 2 gives 2.5 s.
  game::Recipe plank = MakeRecipe({{&world.items.wood, 2}}, {{&world.items.stone, 1}}, 5.0f);
  game::Shop* shop = nullptr;
  engine::SceneObject* barParent = nullptr;
  engine::UiImage* bar = nullptr;
  engine::UiText* text = nullptr;

  explicit ShopWorld(int seconds) {
    engine::SceneObject& object = world.Scene().CreateObject("Shop");
    barParent = &world.Scene().CreateObject("BoostBar");
    bar = &world.Scene().CreateObject("Fill", barParent).Add<engine::UiImage>();
    text = &world.Scene().CreateObject("Text", barParent).Add<engine::UiText>();
    barParent->Hide();
    shop = &object.Add<game::Shop>();
    shop->barParent = barParent;
    shop->bar = bar;
    shop->timerText = text;
    shop->increaseProductionTime = seconds;
    Advance(0.125f);
  }
};

TEST(Shop, ABoostDoublesTheSpeedCountsDownAndEndsWithTheBarHidden) {
  ShopWorld world(60);
  // Emptied first, so that the full bar expected below can only come from the start of the boost.
  world.bar->SetFillAmount(0.0f);
  world.shop->StartIncProduce();
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 2.0f);
  EXPECT_TRUE(world.barParent->IsShown());
  EXPECT_EQ(world.text->text, "01:00");
  EXPECT_FLOAT_EQ(world.bar->fillAmount, 1.0f);

  world.Advance(1.0f);
  EXPECT_EQ(world.text->text, "00:59");
  EXPECT_FLOAT_EQ(world.bar->fillAmount, 59.0f / 60.0f);
  // 1 + 58 = 59 of the 60 s are gone: the boost must still hold in its last second.
  world.Advance(58.0f);
  EXPECT_EQ(world.text->text, "00:01");
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 2.0f);
  EXPECT_TRUE(world.shop->IsBoosting());

  world.Advance(1.0f);
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 1.0f);
  EXPECT_FALSE(world.barParent->IsShown());
  EXPECT_FLOAT_EQ(world.bar->fillAmount, 0.0f);
  EXPECT_FALSE(world.shop->IsBoosting());
}

TEST(Shop, ABoostOfNoSecondsEndsAtOnce) {
  ShopWorld world(0);
  world.shop->StartIncProduce();
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 1.0f);
  EXPECT_FALSE(world.barParent->IsShown());
  EXPECT_FALSE(world.shop->IsBoosting());
}

TEST(Shop, ABoostStartedDuringAnotherRestartsTheOneCountdown) {
  ShopWorld world(180);
  world.shop->StartIncProduce();
  world.Advance(100.0f);
  world.shop->StartIncProduce();
  EXPECT_EQ(world.text->text, "03:00");
  EXPECT_FLOAT_EQ(world.bar->fillAmount, 1.0f);

  // The first boost had 80 s left when the second began. Were its countdown still running, the
  // speed would be back at 1 by now; instead 180 - 100 = 80 s remain, shown as 01:20.
  world.Advance(100.0f);
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 2.0f);
  EXPECT_TRUE(world.barParent->IsShown());
  EXPECT_EQ(world.text->text, "01:20");
  world.Advance(80.0f);
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 1.0f);
  EXPECT_FALSE(world.barParent->IsShown());
}

TEST(Shop, HidingTheShopEndsItsBoost) {
  ShopWorld world(180);
  world.shop->StartIncProduce();
  world.shop->Object().Hide();
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 1.0f);
  EXPECT_FALSE(world.barParent->IsShown());
  EXPECT_FALSE(world.shop->IsBoosting());
}

TEST(Shop, ARelaunchDuringABoostStartsAtNormalSpeed) {
  GameWorld world;
  // No bar, text or length is set here, so the boost has to start without them.
  auto& shop = world.Scene().CreateObject("Shop").Add<game::Shop>();
  world.Frame();
  shop.StartIncProduce();
  ASSERT_FLOAT_EQ(game::Bench::ProductionSpeed, 2.0f);
  world.Restart();
  EXPECT_FLOAT_EQ(game::Bench::ProductionSpeed, 1.0f);
}

TEST(Shop, APlankBegunDuringABoostIsMadeInHalfTheTime) {
  ShopWorld world(180);
  // Four wood are enough for two items, so the second shows that the halved time carries on.
  world.world.Lay(world.Input(), {"Wood:4", "", ""});
  world.shop->StartIncProduce();
  world.Bench().SetRecipe(&world.plank);
  EXPECT_FLOAT_EQ(world.Bench().timeToCraft, 2.5f);
  // Stops 0.125 s short of the 2.5 s, to catch an item that comes out early.
  world.Advance(2.375f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 0);
  world.Advance(0.125f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 1);
  world.Advance(2.5f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 2);
}

TEST(Shop, AnItemBegunBeforeTheBoostKeepsItsLengthAndTheNextIsHalved) {
  ShopWorld world(180);
  world.world.Lay(world.Input(), {"Wood:4", "", ""});
  world.Bench().SetRecipe(&world.plank);
  world.Advance(1.0f);
  world.shop->StartIncProduce();
  // 1 + 3.875 = 4.875 s, just short of the full 5 s: the boost must not shorten the item in work.
  world.Advance(3.875f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 0);
  world.Advance(0.125f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 1);
  EXPECT_FLOAT_EQ(world.Bench().timeToCraft, 2.5f);
  world.Advance(2.5f);
  EXPECT_EQ(world.OutputOf(world.world.items.stone), 2);
}

}  // namespace
}  // namespace game_test
