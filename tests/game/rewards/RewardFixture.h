#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/ads/VideoRewardAd.h"
#include "game/items/TimerController.h"
#include "game/rewards/RewardController.h"
#include "tests/game/GameFixture.h"

namespace game_test {

// A saved bag of 4 slots, the countdown timers and the reward dispatcher, whose showing and
// loading of adverts are counted and whose rewards are: 0 the pending items, 1 and 2 counted.
// An advert is loaded unless a test says otherwise. The first frame ends at game time 1/8, and
// time moves in steps of 1/8 s, which single precision adds up exactly.
class RewardWorld {
 public:
  GameWorld world;
  TestInventory* bag = nullptr;
  game::RewardController* controller = nullptr;
  int shows = 0;
  int loads = 0;
  int paid1 = 0;
  int paid2 = 0;

  RewardWorld() {
    game::VideoRewardAd::isAdLoaded = true;
    bag = &world.AddInventory(4, 4);
    world.Scene().CreateObject("Systems").Add<game::TimerController>();
    controller = &world.Scene().CreateObject("Rewards").Add<game::RewardController>();
    controller->rewards.resize(3);
    controller->rewards[0].Add([this] { controller->ItemGive(); });
    controller->rewards[1].Add([this] { ++paid1; });
    controller->rewards[2].Add([this] { ++paid2; });
    controller->showReward.Add([this] { ++shows; });
    controller->loadReward.Add([this] { ++loads; });
    world.Scene().Tick(0.125f);
  }

  engine::Scene& Scene() { return world.Scene(); }
  void Advance(float seconds) {
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) world.Scene().Tick(0.125f);
  }
  int Bag(const game::ItemData& item) const { return Total(*bag, item); }
  // The store's journal from here on.
  void ClearJournal() { world.store.journal.clear(); }
  // Whether every write since the journal was cleared was inside one batch.
  bool WritesWereOneChange() const {
    const std::vector<std::string>& journal = world.store.journal;
    return std::count(journal.begin(), journal.end(), "begin") == 1 && !journal.empty() &&
           journal.front() == "begin" && journal.back() == "end";
  }
  // The writes of the last batch since the journal was cleared, each as "key=value"; every write
  // since then must lie in some batch, or the answer is empty.
  std::vector<std::string> LastChange() const {
    std::vector<std::string> change;
    bool inside = false;
    for (const std::string& line : world.store.journal) {
      if (line == "begin") {
        change.clear();
        inside = true;
      } else if (line == "end") {
        inside = false;
      } else if (!inside) {
        return {};
      } else if (line.starts_with("set ")) {
        change.push_back(line.substr(4));
      }
    }
    return change;
  }
};

}  // namespace game_test
