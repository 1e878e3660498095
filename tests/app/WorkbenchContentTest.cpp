/*
 * Launches the shipped content on a store that already holds the workbench's input, selects the
 * axe recipe and checks what the bench has saved after 35 simulated seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/craft/Bench.h"

namespace {

// The shipped Workbench, its input saved as `stored` before the launch, after the first frame.
class ShippedWorkbench {
 public:
  // The input is stored before the session is built, so that the bench finds it at launch. A
  // missing object or component leaves bench_ null, which a test must rule out before it calls
  // Offered.
  explicit ShippedWorkbench(const std::string& stored) {
    store_.SetText("wbIn", stored);
    session_ = std::make_unique<app::GameSession>(TIDEPAW_CONTENT_DIR, store_, platform_, 1);
    session_->Scene().Tick(1.0f / 60.0f);
    engine::SceneObject* object = session_->Scene().FindByPath("World/Home/Workbench");
    bench_ = object ? object->Get<game::Bench>() : nullptr;
  }

  game::Bench* Bench() { return bench_; }
  const game::Recipe* Offered(std::size_t index) { return bench_->recipes.at(index); }
  std::string Stored(const std::string& key) const { return store_.GetText(key); }
  // Runs whole frames and drops the rest: 35 seconds are 2100 frames.
  void Advance(float seconds) {
    for (int frame = static_cast<int>(seconds * 60.0f); frame > 0; --frame)
      session_->Scene().Tick(1.0f / 60.0f);
  }

 private:
  engine::MemoryPrefsStore store_;
  engine::Platform platform_;
  std::unique_ptr<app::GameSession> session_;
  game::Bench* bench_ = nullptr;
};

TEST(ShippedWorkbench, ItsFirstRecipeMakesPlanksAndItsAxeRecipeStopsAfterOneAxe) {
  ShippedWorkbench workbench("30,30,Wood,Stone");
  ASSERT_NE(workbench.Bench(), nullptr);
  ASSERT_EQ(workbench.Bench()->recipes.size(), 8u);
  EXPECT_EQ(workbench.Offered(0)->OutputItems.front().ItemData->Name, "Plank");

  const game::Recipe* axe = workbench.Offered(2);
  ASSERT_EQ(axe->OutputItems.front().ItemData->Name, "Axe");
  workbench.Bench()->SetRecipe(axe);
  workbench.Advance(35.0f);

  EXPECT_FALSE(workbench.Bench()->isCrafting);
  EXPECT_EQ(workbench.Stored("wbOut"), "45,Axe");
  // One axe took 3 Wood and 2 Stone. The remaining 27 and 28 would pay for nine more, so the bench
  // did not stop for want of input.
  EXPECT_EQ(workbench.Stored("wbIn"), "27,28,Wood,Stone");
}

}  // namespace
