/*
 * Checks the visits of guests at a pier: when they come, what they offer and how the answer is
 * remembered. GuestSource builds small guest templates in code, and the Pier fixture hands three
 * of them to a GuestSpawn next to a two-slot bag. Tests let time run until a guest is waiting,
 * answer through its panel with Accept or Decline, and then look at the bag, the store's marks and
 * who comes next. The store outlives a relaunch, which is how an accepted guest stays away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestPanel.h"
#include "game/guests/GuestSpawn.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

constexpr float kSpawnTime = 30.0f;
// Long enough for a test to catch a guest that has arrived but has not yet finished its ride.
constexpr float kRide = 0.5f;
// Away from the scene's origin, so a hint placed there by default would not pass for one placed at
// the button.
constexpr engine::Vec3 kAcceptAt{2.0f, 1.5f, 0.0f};

// A guest template as the scene data authors one, without walker or boat: the guest, its hidden
// bubble with the offer and the accept button inside it.
class GuestSource : public CodeTemplate {
 public:
  GuestSource(std::string name, const game::ItemData& item, int count)
      : CodeTemplate(std::move(name)), item_(item), count_(count) {}

 protected:
  // Builds the object tree for one copy. Each component goes through AttachTo, which gets the list
  // of built components; the bubble is hidden so that the offer stays out of sight until the guest
  // shows it.
  void Fill(engine::Scene& scene, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    auto& guest = AttachTo<game::Guest>(root, built);
    guest.rideTime = kRide;
    engine::SceneObject& bubble = scene.CreateObject("Bubble", &root);
    bubble.Hide();
    guest.bubble = &bubble;
    auto& panel = AttachTo<game::GuestPanel>(bubble, built);
    panel.reward = {&item_, count_};
    panel.inventoryFullPopUp = Marker("HintBagFull");
    engine::SceneObject& accept = scene.CreateObject("Accept", &bubble);
    accept.SetWorldPosition(kAcceptAt);
    panel.acceptButton = &accept;
  }

 private:
  // Held by reference, so the item must outlive the template.
  const game::ItemData& item_;
  int count_;
};

// A launch of the game with a bag of two slots and the pier's spawn of guests A (3 shells),
// B (2 wood) and C (1 stone), 30 s apart; the spawn's first frame has not run yet.
class Pier : public ::testing::Test {
 protected:
  Pier() { Launch(); }

  // Also run after a restart: it makes a new bag and spawn and points the fixture's members at
  // them. Pointers taken from the launch before must not be used afterwards.
  void Launch() {
    bag = &world.AddInventory(2, 2);
    spawn = &world.Scene().CreateObject("ArrivalSpot").Add<game::GuestSpawn>();
    spawn->Object().SetWorldPosition({-4.0f, -2.0f, 0.0f});
    spawn->guestSpawnTime = kSpawnTime;
    spawn->guests = {Template("A", world.items.shell, 3), Template("B", world.items.wood, 2),
                     Template("C", world.items.stone, 1)};
  }
  void Relaunch() {
    world.Restart();
    Launch();
  }

  static engine::Template Template(std::string name, const game::ItemData& item, int count) {
    return engine::Template(std::make_shared<GuestSource>(std::move(name), item, count));
  }

  void Run(float seconds) {
    // Ends on scene time and not on a frame count. The small tolerance keeps rounding in the
    // summed time from costing an extra frame.
    const float until = world.Scene().Time() + seconds;
    while (world.Scene().Time() < until - 1e-4f) world.Frame();
  }

  // The names of the guests at the pier now, leaving ones included.
  std::vector<std::string> Present() {
    std::vector<std::string> names;
    world.Scene().Walk([&](engine::SceneObject& object) {
      if (object.Get<game::Guest>() != nullptr) names.push_back(object.Name());
    });
    return names;
  }

  // Runs until the next guest stands with its offer shown; its name, or "" if none came.
  std::string NextArrival(float within = kSpawnTime + kRide + 1.0f) {
    // The default limit is 30 + 0.5 + 1 = 31.5 s: one wait, one ride and a second to spare.
    const float until = world.Scene().Time() + within;
    while (world.Scene().Time() < until) {
      world.Frame();
      if (game::Guest* guest = Waiting()) return guest->Object().Name();
    }
    return "";
  }

  // Null if no guest is waiting. Guests riding in or leaving do not count, so NextArrival can be
  // called right after a Decline without finding the guest that is on its way out.
  game::Guest* Waiting() {
    game::Guest* found = nullptr;
    world.Scene().Walk([&](engine::SceneObject& object) {
      if (auto* guest = object.Get<game::Guest>();
          guest && guest->CurrentState() == game::Guest::State::Waiting)
        found = guest;
    });
    return found;
  }
  // Call it only while a guest is waiting, since the result of Waiting is used unchecked.
  game::GuestPanel& Panel() { return *Waiting()->Object().GetInChildren<game::GuestPanel>(); }

  int HintsShown() {
    int count = 0;
    world.Scene().Walk([&](engine::SceneObject& object) { count += object.Name() == "HintBagFull(Clone)"; });
    return count;
  }

  GameWorld world;
  TestInventory* bag = nullptr;
  game::GuestSpawn* spawn = nullptr;
};

TEST_F(Pier, GuestsComeInTheirOrderEachAfterItsWaitAndADeclinedOneComesAgainInTurn) {
  // Runs the spawn's first frame, which starts its first wait.
  world.Frame();
  Run(kSpawnTime - 0.1f);
  EXPECT_TRUE(Present().empty()) << "a guest came before its wait was over";

  std::vector<std::string> order;
  // Four visits for three guests, so the order has to wrap round to A.
  for (int visit = 0; visit < 4; ++visit) {
    order.push_back(NextArrival());
    EXPECT_FALSE(Waiting()->Object().GetInChildren<game::GuestPanel>() == nullptr);
    Panel().Decline();
    Run(game::Guest::kLeaveSeconds + 0.1f);
    EXPECT_TRUE(Present().empty()) << "a declined guest is gone after its leave";
  }
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(Pier, TheOfferShowsOnlyOnceTheGuestHasRiddenInAndHidesAsItLeaves) {
  world.Frame();
  // The guest has been riding for about 0.05 of its 0.5 s.
  Run(kSpawnTime + 0.05f);
  ASSERT_EQ(Present(), std::vector<std::string>{"A"});
  engine::SceneObject* bubble = world.Scene().FindFirstActive<game::Guest>()->bubble.Get();
  EXPECT_FALSE(bubble->IsActiveInScene()) << "the offer shows while the guest is still on the water";

  ASSERT_EQ(NextArrival(), "A");
  EXPECT_TRUE(bubble->IsActiveInScene());
  Panel().Decline();
  // No frame runs in between: Decline itself has to hide the offer.
  EXPECT_FALSE(bubble->IsActiveInScene());
}

TEST_F(Pier, AcceptingPaysTheRewardOnceAndASecondTapDuringTheLeaveDoesNothing) {
  world.Frame();
  ASSERT_EQ(NextArrival(), "A");
  game::GuestPanel& panel = Panel();
  Heard<> expired(game::Guest::OnGuestExpire);
  Heard<> accepted(game::GuestPanel::OnGuestAccept);

  // Three answers with no frame between them; the first must settle the visit, and the others must
  // neither pay nor start another wait.
  panel.Accept();
  panel.Accept();
  panel.Decline();

  EXPECT_EQ(Total(*bag, world.items.shell), 3);
  EXPECT_EQ(expired.Count(), 1u);
  EXPECT_EQ(accepted.Count(), 1u);
  EXPECT_EQ(world.store.GetInt("A"), 1);
  EXPECT_TRUE(spawn->IsWaiting());

  // One wait was started, so one guest comes, and the accepted one is out of the turn.
  Run(game::Guest::kLeaveSeconds + 0.1f);
  // A is out of the turn, which leaves B and C; B is passed over this time.
  ASSERT_EQ(NextArrival(), "C") << "after an acceptance the next pick skips one place";
  EXPECT_EQ(Present(), std::vector<std::string>{"C"});
}

TEST_F(Pier, ASecondNotNowDuringTheLeaveStartsNoSecondWait) {
  world.Frame();
  ASSERT_EQ(NextArrival(), "A");
  game::GuestPanel& panel = Panel();
  Heard<> goneAway(game::Guest::OnGuestGoAway);

  panel.Decline();
  // The guest is still present, in its leave, when the second answers come.
  Run(0.5f);
  panel.Decline();
  panel.Accept();

  EXPECT_EQ(goneAway.Count(), 1u);
  EXPECT_EQ(Total(*bag, world.items.shell), 0);
  EXPECT_FALSE(world.store.HasKey("A"));
  ASSERT_EQ(NextArrival(), "B");
  // A second wait begun 0.5 s after the first would bring another guest about 0.5 s after B, so
  // one more second is enough to see it.
  Run(1.0f);
  EXPECT_EQ(Present(), std::vector<std::string>{"B"}) << "two guests arrived together";
}

TEST_F(Pier, AnAcceptedGuestNeverComesAgainAfterARestart) {
  world.Frame();
  ASSERT_EQ(NextArrival(), "A");
  Panel().Accept();
  // The mark goes under the template's name. Under the copy's name, the spawn would not find it at
  // the next launch.
  EXPECT_FALSE(world.store.HasKey("A(Clone)"));

  Relaunch();
  world.Frame();
  EXPECT_EQ(NextArrival(), "B");
  Panel().Decline();
  EXPECT_EQ(NextArrival(), "C");
  Panel().Decline();
  // B and C take turns without A, so the third visit is B again.
  EXPECT_EQ(NextArrival(), "B") << "A was accepted in the last run";
}

TEST_F(Pier, TheMarkGoesUnderTheTemplatesNameEvenForACopyThatKeptItsCopyName) {
  // Keeps the spawn from sending guests of its own, so the copy made below is the one that waits.
  spawn->Object().Hide();
  world.Frame();
  spawn->guests.front().Instantiate(world.Scene(), {0.0f, 0.0f, 0.0f});
  Run(kRide + 0.1f);
  ASSERT_EQ(Waiting()->Object().Name(), "A(Clone)");

  Panel().Accept();

  EXPECT_EQ(world.store.GetInt("A"), 1);
  EXPECT_FALSE(world.store.HasKey("A(Clone)"));
  // The question copes with the copy's name too and finds the mark stored under "A".
  EXPECT_TRUE(world.Saves().IsGuestExpired("A(Clone)"));
}

TEST_F(Pier, TheRewardAndTheAcceptedMarkAreOneStoreChange) {
  world.Frame();
  ASSERT_EQ(NextArrival(), "A");
  world.store.journal.clear();

  Panel().Accept();

  // The two batch marks, at least one write for the bag and the guest's mark. One "begin" at the
  // front and "end" at the back mean that reward and mark are stored together, so a kill cannot
  // leave one without the other.
  ASSERT_GE(world.store.journal.size(), 4u);
  EXPECT_EQ(world.store.journal.front(), "begin");
  EXPECT_EQ(world.store.journal.back(), "end");
  EXPECT_EQ(std::count(world.store.journal.begin(), world.store.journal.end(), "begin"), 1);
  EXPECT_NE(std::find(world.store.journal.begin(), world.store.journal.end(), "set A=1"),
            world.store.journal.end());
}

TEST_F(Pier, WithAFullBagAcceptShowsTheHintAtTheButtonAndTheGuestWaitsUntilThereIsRoom) {
  world.Frame();
  // Both slots hold full stacks of other items, so not one shell fits.
  world.Lay(*bag, {"Wood:20", "Stone:20"});
  ASSERT_EQ(NextArrival(), "A");
  Heard<> accepted(game::GuestPanel::OnGuestAccept);

  Panel().Accept();

  EXPECT_EQ(HintsShown(), 1);
  world.Scene().Walk([&](engine::SceneObject& object) {
    if (object.Name() == "HintBagFull(Clone)") {
      EXPECT_EQ(object.WorldPosition(), kAcceptAt);
    }
  });
  EXPECT_EQ(accepted.Count(), 0u);
  EXPECT_FALSE(world.store.HasKey("A"));
  ASSERT_NE(Waiting(), nullptr) << "the guest left although nothing was paid";
  // No new wait may start while this guest is still here.
  EXPECT_FALSE(spawn->IsWaiting());

  // Frees the second slot; the same guest, still waiting, can now be accepted and pays in full.
  world.Lay(*bag, {"Wood:20", ""});
  Panel().Accept();
  EXPECT_EQ(Total(*bag, world.items.shell), 3);
  EXPECT_EQ(world.store.GetInt("A"), 1);
}

TEST_F(Pier, OnceEveryGuestIsAcceptedNoWaitRunsAndNobodyComes) {
  // Set before the first frame, because the spawn reads the marks then and drops the accepted
  // guests from its list.
  for (const char* name : {"A", "B", "C"}) world.store.SetInt(name, 1);
  world.Frame();
  EXPECT_FALSE(spawn->IsWaiting());
  EXPECT_TRUE(spawn->guests.empty());
  Run(3 * kSpawnTime);
  EXPECT_TRUE(Present().empty());
}

TEST_F(Pier, AMarkOfAnyOtherValueThanZeroCountsAsAccepted) {
  world.store.SetInt("A", -7);
  // A stored 0 counts like a missing mark, so B still comes, while A with -7 is left out.
  world.store.SetInt("B", 0);
  world.Frame();
  EXPECT_EQ(NextArrival(), "B");
}

}  // namespace
}  // namespace game_test
