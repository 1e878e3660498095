#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiButton.h"
#include "game/ads/VideoRewardAd.h"
#include "game/character/EnergyManager.h"
#include "game/craft/Bench.h"
#include "game/craft/GardenGrow.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/guests/GuestPanel.h"
#include "game/interact/Chest.h"
#include "game/interact/GatheredInteractables.h"
#include "game/interact/TakedInteractable.h"
#include "game/items/TimerController.h"
#include "game/rewards/DailyRewardButton.h"
#include "game/rewards/ItemGiver.h"
#include "game/rewards/RewardButton.h"
#include "game/rewards/RewardCallButton.h"
#include "game/rewards/RewardController.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskPanel.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

class BagFillsPlantSource : public CodeTemplate {
 public:
  BagFillsPlantSource() : CodeTemplate("Plant") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    AttachTo<engine::SpriteView>(root, built);
  }
};

// A saved bag of four slots holding ten axe units, the energy bar, the countdown timers and the
// reward dispatcher (reward 0 pays its items) with an advert loaded: what every source below pays
// through. Time moves in steps of 1/8 s.
class PayingWorld {
 public:
  GameWorld world;
  TestInventory* bag = nullptr;
  game::RewardController* controller = nullptr;
  game::Recipe crop;
  game::Task task;
  std::vector<engine::Handle<game::Interactable>> nodes;
  engine::Handle<game::Bench> bench;
  engine::Handle<game::GuestPanel> guest;
  engine::Handle<game::TaskPanel> board;
  engine::Handle<game::DailyRewardButton> daily;
  engine::Handle<game::ItemGiver> giver;
  engine::Handle<game::RewardButton> giftRow;

  PayingWorld() {
    game::VideoRewardAd::isAdLoaded = true;
    world.items.axe.Damage = 1;
    world.store.SetText("inv", "10,Axe");
    bag = &world.AddInventory(4, 4);
    world.Scene().CreateObject("Energy").Add<game::EnergyManager>().maxEnergy = 100;
    world.Scene().CreateObject("Systems").Add<game::TimerController>();
    controller = &world.Scene().CreateObject("Rewards").Add<game::RewardController>();
    controller->rewards.resize(1);
    controller->rewards[0].Add([this] { controller->ItemGive(); });
    controller->inventoryFullPopUp = Marker("WaitsHint");
    Advance(0.125f);
  }
  ~PayingWorld() {
    if (bench) bench->recipeCrafter->recipe = nullptr;
  }

  const Catalogue& Items() const { return world.items; }
  engine::Scene& Scene() { return world.Scene(); }
  void Advance(float seconds) {
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) Scene().Tick(0.125f);
  }
  int Held(const game::ItemData& item) const { return Total(*bag, item); }
  // Another gift, or a node of another kind, takes every free slot.
  void FillBag() {
    int empty = 0;
    for (const game::Stack& slot : bag->items) empty += slot ? 0 : 1;
    bag->ItemAdd(&world.items.stone, 20 * empty);
  }
  void MakeRoom() { bag->ItemTake(&world.items.stone, Held(world.items.stone)); }

  template <class T>
  T& AddNode(const std::string& name) {
    T& node = Scene().CreateObject(name).Add<T>();
    node.recharge = 600.0f;
    node.inventoryFullPopUp = Marker("FullHint");
    node.popUp = Marker("ItemNotice");
    nodes.emplace_back(&node);
    return node;
  }
  game::Interactable& Node() { return *nodes.front(); }

  // A bench whose output already holds `waiting` units of what it makes, its recipe chosen; it
  // holds none of the recipe's ingredient, so it makes no more meanwhile.
  game::Bench& AddBench(const game::ItemData& product, int waiting) {
    crop.InputItems = {{&world.items.wood, 1}};
    crop.OutputItems = {{&product, 1}};
    crop.timeToCraft = 10.0f;
    engine::SceneObject& object = Scene().CreateObject("Bench");
    auto& input = Scene().CreateObject("In", &object).Add<TestContainer>(2, "benchIn", false);
    auto& output = Scene().CreateObject("Out", &object).Add<TestContainer>(2, "benchOut", false);
    auto& crafter = object.Add<game::RecipeCrafter>();
    crafter.inputItemContainer = &input;
    crafter.outputItemContainer = &output;
    game::Bench& made = object.Add<game::Bench>();
    made.recipeCrafter = &crafter;
    made.inputItems = &input;
    made.outputItems = &output;
    Advance(0.125f);
    output.ItemAdd(&product, waiting);
    made.SetRecipe(&crop);
    bench = &made;
    return made;
  }

  game::ItemGiver& AddGiver(engine::SceneObject& object, const game::ItemData& item, int count) {
    game::ItemGiver& made = object.Add<game::ItemGiver>();
    made.items = {{&item, count}};
    return made;
  }
};

struct LatePayment {
  const char* name;
  // What the source pays, and how many units.
  const char* item;
  int count;
  // Builds the source while the bag has room and starts whatever pays later, up to the moment
  // just before the payment: the worst moment for the bag to fill.
  std::function<void(PayingWorld&)> begin;
  // The payment falls due: a tap, or the rest of a wait.
  std::function<void(PayingWorld&)> due;
  // What the player (or the advert provider) may do again; none where nobody can.
  std::function<void(PayingWorld&)> again;
};

void PrintTo(const LatePayment& c, std::ostream* out) { *out << c.name; }

const LatePayment kLatePayments[] = {
    {"ThePineOfWhichTheLastHitIsDue", "Wood", 3,
     [](PayingWorld& w) {
       auto& tree = w.AddNode<game::GatheredInteractables>("Pine");
       tree.items = {{&w.Items().wood, 3}};
       tree.neededTools = {&w.Items().axe};
       tree.startHealth = 3;
       tree.timeBetweenGathering = 1.5f;
       tree.energyForHit = 2;
       tree.toolPopUp = Marker("Indicator");
       tree.toolNeededPopUp = Marker("ToolHint");
       tree.energyPopUp = Marker("EnergyHint");
       w.Advance(0.125f);
       tree.Interaction();
       w.Advance(4.0f);
     },
     [](PayingWorld& w) { w.Advance(0.5f); }, [](PayingWorld& w) { w.Node().Interaction(); }},
    {"AChestTheCatIsWalkingTo", "Wood", 4,
     [](PayingWorld& w) {
       w.AddNode<game::Chest>("Chest").items = {{&w.Items().wood, 4}};
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.Node().Interaction(); }, [](PayingWorld& w) { w.Node().Interaction(); }},
    {"APickUpOfTwoEntriesTheCatIsWalkingTo", "Wood", 5,
     [](PayingWorld& w) {
       w.AddNode<game::TakedInteractable>("Bush").items = {{&w.Items().wood, 3}, {&w.Items().wood, 2}};
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.Node().Interaction(); }, [](PayingWorld& w) { w.Node().Interaction(); }},
    {"ABenchsProductsWhileItsWindowIsOpen", "Shell", 6,
     [](PayingWorld& w) { w.AddBench(w.Items().shell, 6); },
     [](PayingWorld& w) { w.bench->TakeItems(&w.Items().shell); },
     [](PayingWorld& w) { w.bench->TakeItems(&w.Items().shell); }},
    {"TheGardensHarvest", "Berry", 3,
     [](PayingWorld& w) {
       game::Bench& garden = w.AddBench(w.Items().berry, 3);
       auto& grow = w.Scene().CreateObject("GardenBed").Add<game::GardenGrow>();
       grow.garden = &garden;
       grow.cornRecipe = &w.crop;
       grow.corn = &w.Items().berry;
       grow.cornSprites.resize(5);
       grow.plantTemplate = engine::Template(std::make_shared<BagFillsPlantSource>());
       grow.plantsTransform = &w.Scene().CreateObject("Plants");
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.bench->TakeItems(&w.Items().berry); },
     [](PayingWorld& w) { w.bench->TakeItems(&w.Items().berry); }},
    {"ACooldownGiftsAdvertWhileItPlays", "Shell", 7,
     [](PayingWorld& w) {
       engine::SceneObject& row = w.Scene().CreateObject("rwShells");
       auto& call = row.Add<game::RewardCallButton>();
       call.rewardItems = {{&w.Items().shell, 7}};
       call.inventoryFullPopUp = Marker("FullHint");
       auto& button = row.Add<game::RewardButton>();
       button.key = "rwShells";
       button.coolDownSeconds = 600;
       button.itemGiver = &w.AddGiver(row, w.Items().shell, 7);
       button.reward.Add(
           [target = engine::Handle<game::RewardCallButton>(&call)] { target->ShowItemReward(); });
       w.giftRow = &button;
       w.Advance(0.125f);
       button.GetReward();
       w.controller->GetReward();
     },
     [](PayingWorld& w) { w.Advance(1.0f); }, [](PayingWorld& w) { w.controller->GetReward(); }},
    {"AGiftPaidByARoutineAfterItsWait", "Berry", 4,
     [](PayingWorld& w) {
       w.giver = &w.AddGiver(w.Scene().CreateObject("Gift"), w.Items().berry, 4);
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.giver->TakeReward(); }, nullptr},
    {"AGuestsOfferLeftOpen", "Shell", 5,
     [](PayingWorld& w) {
       auto& panel = w.Scene().CreateObject("Guest").Add<game::GuestPanel>();
       panel.reward = {&w.Items().shell, 5};
       panel.inventoryFullPopUp = Marker("FullHint");
       w.guest = &panel;
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.guest->Accept(); }, [](PayingWorld& w) { w.guest->Accept(); }},
    {"ATasksRewardHandedOverAndNotYetClaimed", "Wood", 6,
     [](PayingWorld& w) {
       w.task.neededItem = {&w.Items().axe, 1};
       w.task.reward = {&w.Items().wood, 6};
       auto& panel = w.Scene().CreateObject("TaskBoard").Add<game::TaskPanel>();
       panel.tasks = {&w.task};
       panel.inventoryFullPopUp = Marker("FullHint");
       w.board = &panel;
       w.Advance(0.125f);
       panel.CompleteTask();
     },
     [](PayingWorld& w) { w.board->ClaimReward(); }, [](PayingWorld& w) { w.board->ClaimReward(); }},
    {"TheDailyGiftOfAWindowLeftOpen", "Berry", 2,
     [](PayingWorld& w) {
       ASSERT_TRUE(w.Scene().GetPlatform().SettableClock().Set({2026, 3, 1, 9, 40, 0}));
       engine::SceneObject& page = w.Scene().CreateObject("DailyPage");
       auto& button = page.Add<game::DailyRewardButton>();
       engine::SceneObject& gift = w.Scene().CreateObject("Daily0", &page);
       w.AddGiver(gift, w.Items().berry, 2);
       button.rewards = {&gift.Add<engine::UiButton>()};
       button.inventoryFullPopUp = Marker("FullHint");
       w.daily = &button;
       w.Advance(0.125f);
     },
     [](PayingWorld& w) { w.daily->DailyRewardTaken(); },
     [](PayingWorld& w) { w.daily->DailyRewardTaken(); }},
};

class BagFillsAtTheWorstMoment : public ::testing::TestWithParam<LatePayment> {};

// The bag had room when the source was offered or its work began, and fills just before the
// payment. Nothing goes into the full bag and nothing is dropped: the source keeps its items or
// the bag owes them. Once there is room they come, exactly once, however often the player (or
// the provider) tries again.
TEST_P(BagFillsAtTheWorstMoment, NothingIsLostAndNothingIsPaidTwice) {
  const LatePayment& c = GetParam();
  engine::Log::Capture log;
  PayingWorld w;
  const game::ItemData& paid = *w.world.items.Find(c.item);
  c.begin(w);
  ASSERT_EQ(w.Held(paid), 0) << "paid before the payment fell due";

  w.FillBag();
  c.due(w);
  w.Advance(5.0f);
  EXPECT_EQ(w.Held(paid), 0) << "paid into a full bag";

  w.MakeRoom();
  if (c.again) c.again(w);
  w.Advance(5.0f);
  EXPECT_EQ(w.Held(paid), c.count) << "lost while the bag was full";
  EXPECT_TRUE(w.bag->Owed().empty());

  if (c.again) c.again(w);
  w.Advance(5.0f);
  EXPECT_EQ(w.Held(paid), c.count) << "paid twice";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Paths, BagFillsAtTheWorstMoment, ::testing::ValuesIn(kLatePayments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_test
