#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "game/character/AnimationController.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinController.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// A cat with four looks, the first worn as authored, and the outfit window's buttons: a choose
// button for every outfit (0 is the start one) and a buy button for 1..3 at 5, 10 and 15 shells.
struct Wardrobe {
  GameWorld world;
  // These pointers lead into the current scene; Restart refills them, so a test must fetch them
  // again afterwards.
  TestInventory* bag = nullptr;
  std::vector<engine::SceneObject*> looks;
  std::vector<game::SkinChooseButton*> choose;
  std::vector<game::SkinBuyButton*> buy;

  Wardrobe() { Build(); }

  void Build() {
    engine::Scene& scene = world.Scene();
    bag = &world.AddInventory(4, 4);
    engine::SceneObject& cat = scene.CreateObject("Cat");
    auto& controller = cat.Add<game::AnimationController>();
    auto& skins = cat.Add<game::SkinController>();
    looks.clear();
    for (int k = 0; k < 4; ++k) {
      engine::SceneObject& look = scene.CreateObject("Look" + std::to_string(k), &cat);
      if (k > 0) look.Hide();
      skins.animator.emplace_back(&look.Add<engine::AnimationPlayer>());
      looks.push_back(&look);
    }
    controller.animator = skins.animator[0];
    controller.rotatedGO = looks[0];
    skins.controller = &controller;
    choose.clear();
    buy.clear();
    for (int k = 0; k < 4; ++k) {
      engine::SceneObject& chooseObject = scene.CreateObject("Choose" + std::to_string(k));
      auto& button = chooseObject.Add<game::SkinChooseButton>();
      button.button = &chooseObject.Add<engine::UiButton>();
      button.label = &scene.CreateObject("Label", &chooseObject).Add<engine::UiText>();
      button.skinIndex = k;
      button.isStartSkin = k == 0;
      choose.push_back(&button);
      if (k == 0) continue;
      auto& purchase = scene.CreateObject("Buy" + std::to_string(k)).Add<game::SkinBuyButton>();
      purchase.skinIndex = k;
      purchase.cost = {&world.items.shell, 5 * k};
      buy.push_back(&purchase);
    }
    world.Frame();
  }
  void Restart() {
    world.Restart();
    Build();
  }
  // The choose buttons that can be pressed, by outfit.
  std::vector<bool> Pressable() const {
    std::vector<bool> pressable;
    for (const auto* button : choose) pressable.push_back(button->button->interactable);
    return pressable;
  }
  // What each choose button's label reads, by outfit.
  std::vector<std::string> Labels() const {
    std::vector<std::string> keys;
    for (const auto* button : choose) keys.push_back(button->label->key);
    return keys;
  }
  int Worn() const {
    const auto shown = std::find_if(looks.begin(), looks.end(), [](auto* look) { return look->IsShown(); });
    EXPECT_EQ(std::count_if(looks.begin(), looks.end(), [](auto* look) { return look->IsShown(); }), 1);
    return static_cast<int>(shown - looks.begin());
  }
};

TEST(Skins, AtFirstLaunchTheStartOutfitIsWornAndOnlyItsChooseButtonAndTheBuyButtonsShow) {
  Wardrobe wardrobe;
  EXPECT_EQ(wardrobe.Worn(), 0);
  EXPECT_TRUE(wardrobe.choose[0]->Object().IsShown());
  EXPECT_EQ(wardrobe.Pressable(), (std::vector<bool>{false, true, true, true})) << "the worn one is greyed";
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(wardrobe.choose[static_cast<std::size_t>(k)]->Object().IsShown());
    EXPECT_TRUE(wardrobe.buy[static_cast<std::size_t>(k - 1)]->Object().IsShown());
  }
}

TEST(Skins, TheWornOutfitsButtonSaysWornAndEveryOtherSaysWearAfterEachChange) {
  Wardrobe wardrobe;
  const std::string wear = "ui.skins.wear", worn = "ui.skins.worn";
  EXPECT_EQ(wardrobe.Labels(), (std::vector<std::string>{worn, wear, wear, wear}));
  wardrobe.bag->ItemAdd(&wardrobe.world.items.shell, 5);
  wardrobe.buy[0]->Buy();
  EXPECT_EQ(wardrobe.Labels(), (std::vector<std::string>{wear, worn, wear, wear}));
  wardrobe.choose[0]->SkinChoose();
  EXPECT_EQ(wardrobe.Labels(), (std::vector<std::string>{worn, wear, wear, wear}));
  wardrobe.Restart();
  EXPECT_EQ(wardrobe.Labels(), (std::vector<std::string>{worn, wear, wear, wear}));
}

TEST(Skins, ABuyTakesThePriceWearsTheOutfitMarksItBoughtInOneBatchAndPaysOnce) {
  Wardrobe wardrobe;
  wardrobe.bag->ItemAdd(&wardrobe.world.items.shell, 10);
  // Cleared after the shells are added, so that the journal covers the buy alone.
  wardrobe.world.store.journal.clear();
  // Index 1 is outfit 2, priced at 10 shells, so the 10 in the bag leave 0.
  game::SkinBuyButton& calico = *wardrobe.buy[1];

  calico.Buy();

  EXPECT_EQ(Total(*wardrobe.bag, wardrobe.world.items.shell), 0);
  EXPECT_EQ(wardrobe.Worn(), 2);
  EXPECT_EQ(wardrobe.world.store.GetInt("choosedSkin"), 2);
  EXPECT_EQ(wardrobe.world.store.GetInt("skin2"), 1);
  EXPECT_FALSE(calico.Object().IsShown());
  EXPECT_TRUE(wardrobe.choose[2]->Object().IsShown()) << "the bought outfit can be chosen at once";
  EXPECT_EQ(wardrobe.Pressable(), (std::vector<bool>{true, true, false, true}));
  const auto& journal = wardrobe.world.store.journal;
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal.back(), "end");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "begin"), 1);

  // The bag gets the full price again, so that a lack of shells cannot be what stops the second
  // buy.
  wardrobe.bag->ItemAdd(&wardrobe.world.items.shell, 10);
  calico.Buy();
  EXPECT_EQ(Total(*wardrobe.bag, wardrobe.world.items.shell), 10) << "an outfit is paid for once";
}

TEST(Skins, ABuyTheBagCannotPayChangesNothing) {
  Wardrobe wardrobe;
  // One shell short of the 15 that outfit 3 costs.
  wardrobe.bag->ItemAdd(&wardrobe.world.items.shell, 14);
  wardrobe.world.store.journal.clear();
  wardrobe.buy[2]->Buy();
  EXPECT_EQ(Total(*wardrobe.bag, wardrobe.world.items.shell), 14);
  EXPECT_EQ(wardrobe.Worn(), 0);
  EXPECT_TRUE(wardrobe.buy[2]->Object().IsShown());
  EXPECT_TRUE(wardrobe.world.store.journal.empty());
}

TEST(Skins, TheOutfitWornAndBoughtSurviveARestartAndTheStartOneCanBeChosenAgain) {
  Wardrobe wardrobe;
  wardrobe.bag->ItemAdd(&wardrobe.world.items.shell, 10);
  wardrobe.buy[1]->Buy();
  wardrobe.Restart();
  EXPECT_EQ(wardrobe.Worn(), 2);
  EXPECT_FALSE(wardrobe.buy[1]->Object().IsShown());
  EXPECT_TRUE(wardrobe.choose[2]->Object().IsShown());

  EXPECT_EQ(wardrobe.Pressable(), (std::vector<bool>{true, true, false, true}));
  wardrobe.choose[0]->SkinChoose();
  EXPECT_EQ(wardrobe.Worn(), 0);
  EXPECT_EQ(wardrobe.Pressable(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(wardrobe.world.store.GetInt("choosedSkin"), 0);
}

TEST(Skins, AStoredChoiceOutOfRangeOrNeverBoughtShowsTheStartOutfitAndStaysStored) {
  // Outfits run from 0 to 3, so 4 and -1 are out of range whatever is marked as bought, and 3 is
  // worn only with its mark.
  const struct {
    int stored;
    bool bought;
    int worn;
  } cases[] = {{3, true, 3}, {3, false, 0}, {4, true, 0}, {-1, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + (c.bought ? " bought" : " not bought"));
    Wardrobe wardrobe;
    wardrobe.world.store.SetInt("choosedSkin", c.stored);
    if (c.bought && c.stored >= 0) wardrobe.world.store.SetInt("skin" + std::to_string(c.stored), 1);
    // Capture starts after the first launch, so the errors counted come from the restart: one when
    // the choice is refused, none when it is worn.
    engine::Log::Capture log;
    wardrobe.Restart();
    EXPECT_EQ(wardrobe.Worn(), c.worn);
    EXPECT_EQ(log.Errors().size(), c.worn == c.stored ? 0u : 1u);
    EXPECT_EQ(wardrobe.world.store.GetInt("choosedSkin"), c.stored);
  }
}

}  // namespace
}  // namespace game_test
