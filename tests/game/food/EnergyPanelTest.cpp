#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "game/bag/Inventory.h"
#include "game/character/EnergyManager.h"
#include "game/food/EnergyPanel.h"
#include "game/food/FoodChooseButton.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/windows/UIWindowBehaviour.h"
#include "tests/Frame.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using game::EnergyPanel;
using game::FoodChooseButton;

using tidepaw_test::kFrame;
const std::string kPanel = "Canvas/EnergyPanel(Clone)";

// The shipped game on a store prepared before the launch: the bag, the energy and the stored tray
// as a player would leave them.
class ShippedGame {
 public:
  // The store has to be filled before the session is built, because the launch reads it. The texts
  // list the counts first and then the names in the same order: "3,2,Berries,Axe" is 3 berries and
  // 2 axes. An empty tray writes no key at all, which is how a save without a tray looks.
  ShippedGame(const std::string& bag, int energy, const std::string& tray = "") {
    store.SetText("bag", bag);
    store.SetInt("energy", energy);
    if (!tray.empty()) store.SetText("foodTray", tray);
    session_ = std::make_unique<app::GameSession>(TIDEPAW_CONTENT_DIR, store, platform_, 1);
    Frame();
  }

  // Declared ahead of the platform and the session, so it is destroyed after them and outlives the
  // session that was given it.
  RecordingPrefsStore store;

  engine::Scene& Scene() { return session_->Scene(); }
  engine::RecordingAudioDevice& Audio() { return platform_.NullAudio(); }
  void Frame() { Scene().Tick(kFrame); }
  void Advance(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame; plain truncation could drop a frame when the
    // division lands just under a whole number.
    for (int frame = static_cast<int>(seconds / kFrame + 0.5f); frame > 0; --frame) Frame();
  }
  game::Inventory& Bag() { return *game::Inventory::Instance; }
  game::EnergyManager& Energy() { return *game::EnergyManager::Instance; }

  // The "+" on the energy bar, and the frame in which the new window reads its tray.
  EnergyPanel& OpenWithPlus() {
    Scene().FindByPath("Canvas/EnergyBar/Plus")->Get<game::UIWindowBehaviour>()->OpenWindow();
    Frame();
    return *Panel();
  }
  // Looked up anew on each call and null while no panel exists, so a test can also use it to see
  // that the window is gone.
  EnergyPanel* Panel() {
    engine::SceneObject* window = Scene().FindByPath(kPanel);
    return window != nullptr ? window->Get<EnergyPanel>() : nullptr;
  }
  game::InventoryItemUI& BagSlot(std::size_t slot) { return *Bag().GetUIItems().at(slot); }
  // The panel's button for bag slot `slot`, or for the `slot`th stack on the tray.
  FoodChooseButton& BagButton(std::size_t slot) { return *Panel()->UIItems().at(slot); }
  FoodChooseButton& TrayButton(std::size_t index) {
    // The panel lists one button for each bag slot, empty ones included, and the tray's stacks
    // after them. With 8 slots, tray stack 0 is button 8.
    return *Panel()->UIItems().at(Bag().items.size() + index);
  }
  // Hints are copies at the scene's root, hence the "(Clone)" suffix; inactive ones are not
  // counted.
  int HintsShown(const std::string& name) {
    int shown = 0;
    for (std::size_t i = 0; i < Scene().RootCount(); ++i)
      if (Scene().Root(i).Name() == name + "(Clone)" && Scene().Root(i).IsActiveInScene()) ++shown;
    return shown;
  }
  // The marker keeps a missing key apart from a key that holds an empty text.
  std::string Stored(const std::string& key) { return store.HasKey(key) ? store.GetText(key) : "(absent)"; }
  std::string ShownEnergy() {
    return Scene().FindByPath(kPanel + "/Preview/Text")->Get<engine::UiText>()->Text();
  }

 private:
  engine::Platform platform_;
  std::unique_ptr<app::GameSession> session_;
};

// Adds up all stacks of the item, since it may be spread over several slots; empty slots are null
// and skipped.
int Units(const game::ItemContainer& container, const std::string& name) {
  int units = 0;
  for (const game::Stack& stack : container.items)
    if (stack && stack->ItemData->Name == name) units += stack->Count;
  return units;
}

// Taps a button twice, `gap` seconds apart, and waits out any single tap.
void TwoTaps(ShippedGame& game, std::size_t slot, float gap) {
  game.BagButton(slot).FoodChoose();
  game.Advance(gap);
  // The button is fetched again because the first tap may have redrawn the list and destroyed the
  // old one. The size check covers a list that became shorter, as when a tray stack was given
  // back.
  if (game.Panel()->UIItems().size() > slot) game.BagButton(slot).FoodChoose();
  game.Advance(0.3f);
}

TEST(EnergyPanelTaps, TwoTapsFarApartAreTwoSingleTapsAndTwoCloseTogetherAreOneDoubleTap) {
  // At energy 70 there is room for 30, and a berry gives 5, so a double tap moves 6 of the 9. Two
  // single taps move one each.
  const struct {
    float gap;
    int singles;
    int doubles;
    int onTray;
  } cases[] = {{0.3f, 2, 0, 2}, {0.1f, 0, 1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE("taps " + std::to_string(c.gap) + " s apart");
    ShippedGame game("9,Berries", 70);
    game.OpenWithPlus();
    // Scoped to one case, so each launch counts its own events.
    const Heard<game::Stack> singles(FoodChooseButton::OnOneClick);
    const Heard<game::Stack> doubles(FoodChooseButton::OnDoubleClick);
    TwoTaps(game, 0, c.gap);
    EXPECT_EQ(static_cast<int>(singles.Count()), c.singles);
    EXPECT_EQ(static_cast<int>(doubles.Count()), c.doubles);
    EXPECT_EQ(Units(*game.Panel()->FoodItems(), "Berries"), c.onTray);
    EXPECT_EQ(Units(game.Bag(), "Berries"), 9 - c.onTray);
  }
}

TEST(EnergyPanelTaps, ASingleTapTakesEffectOnlyOnceTheWaitForASecondTapIsOver) {
  ShippedGame game("5,Corn", 90);
  EnergyPanel& panel = game.OpenWithPlus();
  game.BagButton(0).FoodChoose();
  // The wait for a second tap is still running after 0.1 s, so nothing has moved; by 0.25 s in all
  // it has run out.
  game.Advance(0.1f);
  EXPECT_EQ(Units(game.Bag(), "Corn"), 5);
  game.Advance(0.15f);
  EXPECT_EQ(Units(game.Bag(), "Corn"), 4);
  EXPECT_EQ(panel.EnergyInBuffer(), 4);
  EXPECT_EQ(game.ShownEnergy(), "4");
}

// Energy 90 of 100 and Corn worth 4: a tap moves one, a double tap what still fits, one more is
// refused with the hint.
TEST(EnergyPanelTaps, FoodStopsAtTheEnergyTheCatCanStillTake) {
  ShippedGame game("5,Corn", 90);
  EnergyPanel& panel = game.OpenWithPlus();
  game.BagButton(0).FoodChoose();
  game.Advance(0.3f);
  // One Corn is on the tray, so 10 - 4 = 6 energy is still free. That fits one more Corn, and the
  // double tap moves 1 of the 4 left without a hint, since something did move.
  TwoTaps(game, 0, 0.05f);
  EXPECT_EQ(panel.EnergyInBuffer(), 8);
  EXPECT_EQ(Units(*panel.FoodItems(), "Corn"), 2);
  EXPECT_EQ(game.HintsShown("HintTooMuchEnergy"), 0);

  // A third Corn would make 12 where 10 fit, so it stays in the bag.
  game.BagButton(0).FoodChoose();
  game.Advance(0.3f);
  EXPECT_EQ(game.HintsShown("HintTooMuchEnergy"), 1);
  EXPECT_EQ(Units(game.Bag(), "Corn"), 3);
  EXPECT_EQ(panel.EnergyInBuffer(), 8);
}

TEST(EnergyPanelTaps, ADoubleTapMovesAsManyAsFitOrShowsTheHintWhenNoneFits) {
  // A berry gives 5. Energy 90 leaves room for 2; 97 leaves 3, less than one berry, so the hint
  // shows; 0 would take 20, but the bag holds just 5.
  const struct {
    int energy;
    int moved;
    int hints;
  } cases[] = {{90, 2, 0}, {97, 0, 1}, {0, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("energy " + std::to_string(c.energy));
    ShippedGame game("5,Berries", c.energy);
    EnergyPanel& panel = game.OpenWithPlus();
    TwoTaps(game, 0, 0.05f);
    EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), c.moved);
    EXPECT_EQ(Units(game.Bag(), "Berries"), 5 - c.moved);
    EXPECT_EQ(panel.EnergyInBuffer(), 5 * c.moved);
    EXPECT_EQ(game.HintsShown("HintTooMuchEnergy"), c.hints);
  }
}

TEST(EnergyPanelTaps, ADoubleTapEndsItsWaitBeforeTheRedrawDestroysTheButton) {
  ShippedGame game("5,Berries", 50);
  game.OpenWithPlus();
  const Heard<game::Stack> singles(FoodChooseButton::OnOneClick);
  // A handle turns false once its object is destroyed, so the test can hold on to the button
  // across the redraw.
  const engine::Handle<FoodChooseButton> tapped(&game.BagButton(0));
  tapped->FoodChoose();
  game.Frame();
  // All 5 berries fit (25 of the 50 free), so this tap empties the slot and redraws the list while
  // the button's own call is still running.
  tapped->FoodChoose();
  EXPECT_FALSE(tapped);
  // Longer than the wait for a second tap: a wait left over from the first tap would raise its
  // single tap in this time.
  game.Advance(0.5f);
  EXPECT_EQ(singles.Count(), 0u);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 0);
}

TEST(EnergyPanelTaps, NonFoodAndEmptySlotsAreListedButCannotBeTapped) {
  ShippedGame game("30,5,Axe,Berries", 50);
  EnergyPanel& panel = game.OpenWithPlus();
  // Guards the fixed indices below: each bag slot must have its button, in slot order.
  ASSERT_EQ(panel.UIItems().size(), game.Bag().items.size());
  for (const auto& button : panel.UIItems()) {
    EXPECT_EQ(button->ItemUI()->Slot, EnergyPanel::kBagSideSlot);
    EXPECT_FALSE(button->IsTaked());
  }
  EXPECT_FALSE(game.BagButton(0).button->interactable);
  EXPECT_TRUE(game.BagButton(1).button->interactable);
  EXPECT_FALSE(game.BagButton(2).button->interactable);
  // Calling FoodChoose directly goes past the interactable flag, so the method itself has to
  // refuse the axes.
  game.BagButton(0).FoodChoose();
  game.Advance(0.3f);
  EXPECT_EQ(Units(game.Bag(), "Axe"), 30);
}

// Units move only from a stack the bag really holds: a view or an event naming a stack of some
// other container moves nothing.
TEST(EnergyPanelTaps, AStackThatIsNotInTheBagMovesNothing) {
  ShippedGame game("5,Berries", 50);
  EnergyPanel& panel = game.OpenWithPlus();
  // A copy with the same item and count as the bag's stack but another object, so a search by
  // content would wrongly find it.
  const game::Stack foreign = std::make_shared<game::InventoryItem>(*game.Bag().items[0]);
  FoodChooseButton::OnOneClick.Raise(foreign);
  FoodChooseButton::OnDoubleClick.Raise(foreign);
  game::ItemContainer other;
  game::InventoryItemUI& view = game.BagSlot(1);
  // The view belongs to a bag slot but now shows a stack of another container; TakeItem must go by
  // the stack and not by the view's place.
  view.SetItem(foreign, &other);
  panel.TakeItem(&view);
  EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), 0);
  EXPECT_EQ(foreign->Count, 5);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 5);
  EXPECT_EQ(panel.EnergyInBuffer(), 0);
}

TEST(EnergyPanelTaps, ABagThatChangesUnderThePanelIsListedAnew) {
  ShippedGame game("5,1,Berries,Apple", 50);
  EnergyPanel& panel = game.OpenWithPlus();
  const game::ItemData* apple = game.Bag().items[1]->ItemData;
  // The two apples join the one in slot 1, making 3.
  game.Bag().ItemAdd(apple, 2);
  EXPECT_EQ(game.BagButton(1).ContainedItem(), game.Bag().items[1]);
  game.Bag().DeleteCell(game.Bag().items[0]);
  // The emptied slot keeps its button, now without an item, so the apples stay at index 1.
  EXPECT_EQ(game.BagButton(0).ContainedItem(), nullptr);
  TwoTaps(game, 1, 0.05f);
  EXPECT_EQ(Units(*panel.FoodItems(), "Apple"), 3);
  // An apple gives 8, so 3 make 24, within the 50 that are free.
  EXPECT_EQ(panel.EnergyInBuffer(), 24);
}

TEST(EnergyPanelTray, ATapOnTheTrayGivesTheWholeStackBack) {
  ShippedGame game("6,Berries", 50);
  EnergyPanel& panel = game.OpenWithPlus();
  TwoTaps(game, 0, 0.05f);
  ASSERT_EQ(Units(*panel.FoodItems(), "Berries"), 6);
  // A tray button carries its stack's index on the tray, where bag buttons carry kBagSideSlot;
  // IsTaked tells the two sides apart as well.
  EXPECT_EQ(game.TrayButton(0).ItemUI()->Slot, 0);
  EXPECT_TRUE(game.TrayButton(0).IsTaked());
  game.TrayButton(0).FoodChoose();
  game.Advance(0.3f);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 6);
  EXPECT_EQ(panel.EnergyInBuffer(), 0);
  // An emptied tray removes its key instead of storing an empty text.
  EXPECT_EQ(game.Stored("foodTray"), "(absent)");
  EXPECT_EQ(panel.UIItems().size(), game.Bag().items.size());
}

// The bag filled up while the panel was open: what fits goes back, the rest stays on the tray,
// counted, with the bag-full hint. Nothing is dropped.
TEST(EnergyPanelTray, GivingBackToAFullBagMovesOnlyWhatFits) {
  // Eight stacks fill the bag. Ten berries make 50 energy, which energy 0 has room for, so the
  // double tap moves them all and frees slot 0.
  ShippedGame game("10,1,1,1,1,1,1,1,Berries,Wood,Stone,Plank,Rope,Clay,Brick,Grass", 0);
  EnergyPanel& panel = game.OpenWithPlus();
  TwoTaps(game, 0, 0.05f);
  ASSERT_EQ(Units(*panel.FoodItems(), "Berries"), 10);
  // A reward lands in the slot the berries left: a stack with room for 4 more.
  game.Bag().ItemAdd(panel.FoodItems()->items[0]->ItemData, 16);
  game.TrayButton(0).FoodChoose();
  game.Advance(0.3f);
  // A stack holds 20, so 4 of the 10 join the 16 in the bag. The 6 that stay are still worth 6 * 5
  // = 30.
  EXPECT_EQ(Units(game.Bag(), "Berries"), 20);
  EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), 6);
  EXPECT_EQ(panel.EnergyInBuffer(), 30);
  EXPECT_EQ(game.HintsShown("HintBagFull"), 1);
}

TEST(EnergyPanelTray, EatingTurnsTheTrayIntoEnergyInOneChange) {
  ShippedGame game("2,Apple", 90);
  EnergyPanel& panel = game.OpenWithPlus();
  // Two single taps, but the second apple would bring 16 where 10 fit, so one apple, worth 8, is
  // on the tray.
  TwoTaps(game, 0, 0.3f);
  ASSERT_EQ(panel.EnergyInBuffer(), 8);
  // Cleared here so that the journal holds nothing but what eating writes.
  game.store.journal.clear();
  const std::size_t played = game.Audio().PlayCount();
  panel.EatAllFood();
  EXPECT_EQ(game.Energy().currentEnergy, 98);
  EXPECT_EQ(panel.EnergyInBuffer(), 0);
  EXPECT_EQ(game.ShownEnergy(), "0");
  EXPECT_EQ(Units(*panel.FoodItems(), "Apple"), 0);
  // Energy and tray change within one batch, so the store never holds the new energy together with
  // the eaten food. The order of the entries is part of the check.
  EXPECT_EQ(game.store.journal,
            (std::vector<std::string>{"begin", "set energy=98", "delete foodTray", "end",
                                      // The shipped guide's eating step passes after the batch.
                                      "set Tuttorial3=1"}));
  // An assert, because the next line reads the last sound and would otherwise accept one played
  // before eating.
  ASSERT_GT(game.Audio().PlayCount(), played);
  EXPECT_EQ(game.Audio().Plays().back().clip, "eat");
}

TEST(EnergyPanelTray, EnergyGainedWhileThePanelIsOpenCapsWhatTheTrayGives) {
  ShippedGame game("1,Apple", 90);
  EnergyPanel& panel = game.OpenWithPlus();
  TwoTaps(game, 0, 0.05f);
  // The apple went on the tray while 10 were free; now 5 are. 95 + 8 = 103 has to stop at 100.
  game.Energy().AddEnergy(5);
  panel.EatAllFood();
  EXPECT_EQ(game.Energy().currentEnergy, 100);
}

TEST(EnergyPanelTray, ClosingTheWindowPutsTheTrayBackInTheBag) {
  ShippedGame game("3,Fish", 50);
  game.OpenWithPlus();
  TwoTaps(game, 0, 0.05f);
  ASSERT_EQ(Units(game.Bag(), "Fish"), 0);
  game.Panel()->Object().Get<game::UIWindowBehaviour>()->CloseWindow();
  // Gives the closing window a frame to finish before the bag and the stored tray are read.
  game.Frame();
  EXPECT_EQ(Units(game.Bag(), "Fish"), 3);
  EXPECT_EQ(game.Stored("foodTray"), "(absent)");
}

TEST(EnergyPanelTray, TheRefillButtonShowsOnlyBelowFullEnergy) {
  for (const int energy : {100, 99}) {
    SCOPED_TRACE("energy " + std::to_string(energy));
    ShippedGame game("1,Apple", energy);
    EnergyPanel& panel = game.OpenWithPlus();
    // The path lookup finds the button even while it is hidden, so the test checks its visibility
    // and not its presence.
    engine::SceneObject* refill = game.Scene().FindByPath(kPanel + "/rwEnergy");
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->IsActiveInScene(), energy < 100);
    // Nothing is on the tray, so this adds no energy, and the button must stay as it was.
    panel.EatAllFood();
    EXPECT_EQ(refill->IsActiveInScene(), energy < 100);
  }
}

// Food left on the tray by a kill: when the panel is made, what fits goes back to the bag, and
// the tray's energy counts what stays.
TEST(EnergyPanelStoredTray, StacksFoundOnTheStoredTrayGoBackToTheBagAsFarAsTheyFit) {
  // The cases in turn: all goes back; 2 of 5 berries fill a stack of 18 up to 20, leaving 3 worth
  // 15; a full bag takes nothing, leaving 4 * 5 + 2 * 8 = 36; seashells are no food, so just the 2
  // apples count, 16.
  const struct {
    std::string bag;
    std::string tray;
    int berriesInBag;
    std::string trayAfter;
    int buffer;
  } cases[] = {
      {"2,Berries", "3,1,Berries,Apple", 5, "(absent)", 0},
      {"1,1,1,1,1,1,1,18,Wood,Stone,Plank,Rope,Clay,Brick,Grass,Berries", "5,Berries", 20, "3,Berries", 15},
      {"1,1,1,1,1,1,1,20,Wood,Stone,Plank,Rope,Clay,Brick,Grass,Berries", "4,2,Berries,Apple", 20,
       "4,2,Berries,Apple", 36},
      {"1,1,1,1,1,1,1,20,Wood,Stone,Plank,Rope,Clay,Brick,Grass,Berries", "5,2,Seashell,Apple", 20,
       "5,2,Seashell,Apple", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tray " + c.tray + " over bag " + c.bag);
    ShippedGame game(c.bag, 40, c.tray);
    // The launch alone leaves the stored tray as it is; the stacks go back when the panel is made.
    EXPECT_EQ(game.Stored("foodTray"), c.tray);
    EnergyPanel& panel = game.OpenWithPlus();
    EXPECT_EQ(Units(game.Bag(), "Berries"), c.berriesInBag);
    EXPECT_EQ(game.Stored("foodTray"), c.trayAfter);
    EXPECT_EQ(panel.EnergyInBuffer(), c.buffer);
    EXPECT_EQ(game.ShownEnergy(), std::to_string(c.buffer));
    // Eating consumes the food only; what else a damaged save left there is kept.
    panel.EatAllFood();
    // The largest buffer gives 40 + 36 = 76, so the limit of 100 plays no part in these cases.
    EXPECT_EQ(game.Energy().currentEnergy, 40 + c.buffer);
    EXPECT_EQ(Units(*panel.FoodItems(), "Berries") + Units(*panel.FoodItems(), "Apple"), 0);
  }
}

TEST(EnergyPanelStoredTray, FoodOnTheTrayIsStoredOnTheTrayAndNoLongerInTheBag) {
  ShippedGame game("4,Berries", 50);
  game.OpenWithPlus();
  TwoTaps(game, 0, 0.05f);
  // Moving food rewrites both keys at once, before anything is eaten. That is what lets a later
  // launch find the food again after a kill. The emptied bag loses its key as the tray does.
  EXPECT_EQ(game.Stored("foodTray"), "4,Berries");
  EXPECT_EQ(game.Stored("bag"), "(absent)");
}

TEST(EnergyPanelOpen, AFoodTapInTheBagOpensThePanelAndPutsWhatFitsOnTheTray) {
  ShippedGame game("3,2,Berries,Axe", 80);
  // At energy 80 there is room for 20, so all 3 berries, worth 15, fit.
  game.BagSlot(0).ClickOnItem();
  ASSERT_NE(game.Panel(), nullptr);
  EnergyPanel& panel = *game.Panel();
  // The panel can already be found, but its tray is still empty within the same frame.
  EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), 0);
  // The tap came between frames: the next one makes the panel and then gives it the food.
  game.Frame();
  EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), 3);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 0);
  EXPECT_EQ(panel.EnergyInBuffer(), 15);
  // The bounce starts one frame after the food arrives, so the test looks once before and once
  // after that frame.
  EXPECT_NE(game.TrayButton(0).inventoryItemUI->animator->CurrentState(), "Bounce");
  game.Frame();
  EXPECT_EQ(game.TrayButton(0).inventoryItemUI->animator->CurrentState(), "Bounce");
  // The bounce marks what has just arrived on the tray; the bag side must stay still.
  for (std::size_t slot = 0; slot < game.Bag().items.size(); ++slot)
    EXPECT_NE(game.BagButton(slot).inventoryItemUI->animator->CurrentState(), "Bounce");
}

TEST(EnergyPanelOpen, WithThePanelOpenATapOnFoodInTheBagPutsOneUnitOnTheTray) {
  ShippedGame game("3,2,Berries,Axe", 80);
  EnergyPanel& panel = game.OpenWithPlus();
  // With the panel open, a tap in the bag counts as a single tap on the panel, with the same wait,
  // and not as the move of all that fits. The tap on the axes must do nothing.
  game.BagSlot(0).ClickOnItem();
  game.BagSlot(1).ClickOnItem();
  game.Advance(0.3f);
  EXPECT_EQ(Units(*panel.FoodItems(), "Berries"), 1);
  EXPECT_EQ(Units(game.Bag(), "Axe"), 2);
  EXPECT_EQ(panel.EnergyInBuffer(), 5);
}

TEST(EnergyPanelOpen, TapsOnToolsOnEmptySlotsOrUnderAnotherWindowOpenNothing) {
  ShippedGame game("3,2,Berries,Axe", 80);
  game.BagSlot(1).ClickOnItem();
  // The bag holds two stacks, so slot 5 is empty.
  game.BagSlot(5).ClickOnItem();
  game.Advance(0.1f);
  EXPECT_EQ(game.Panel(), nullptr);
  // Any other open window must keep a food tap from opening the panel; here it is the settings
  // window.
  game.Scene().FindByPath("Canvas/SettingsButton")->Get<game::UIWindowBehaviour>()->OpenWindow();
  game.BagSlot(0).ClickOnItem();
  game.Advance(0.1f);
  EXPECT_EQ(game.Panel(), nullptr);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 3);
}

TEST(EnergyPanelOpen, APanelGoneBeforeItsFoodArrivesLeavesTheFoodInTheBag) {
  ShippedGame game("3,Berries", 80);
  game.BagSlot(0).ClickOnItem();
  ASSERT_NE(game.Panel(), nullptr);
  // Closed before a frame has run, while the tapped food is still waiting to be handed over.
  game.Panel()->Object().Get<game::UIWindowBehaviour>()->CloseWindow();
  // Time enough for a late delivery to show: the berries must neither leave the bag nor reach the
  // stored tray.
  game.Advance(0.1f);
  EXPECT_EQ(game.Panel(), nullptr);
  EXPECT_EQ(Units(game.Bag(), "Berries"), 3);
  EXPECT_EQ(game.Stored("foodTray"), "(absent)");
}

TEST(EnergyPanelOpen, RunningOutOfEnergyBouncesThePlusThatOpensThePanel) {
  ShippedGame game("3,Berries", 2);
  engine::SceneObject* plus = game.Scene().FindByPath("Canvas/EnergyBar/Plus");
  ASSERT_NE(plus, nullptr);
  // The question has a side effect: a refusal, here 3 asked with 2 left, sets off the bounce
  // checked next.
  EXPECT_FALSE(game.Energy().CanTakeEnergy(3));
  EXPECT_EQ(plus->Get<engine::AnimationPlayer>()->CurrentState(), "Bounce");
  // Clicks the real button instead of calling OpenWindow, so its wiring in the scene is tested
  // too.
  plus->Get<engine::UiButton>()->Click();
  game.Frame();
  ASSERT_NE(game.Panel(), nullptr);
  EXPECT_EQ(game.Audio().Plays().back().clip, "window_open");
}

}  // namespace
}  // namespace game_test
