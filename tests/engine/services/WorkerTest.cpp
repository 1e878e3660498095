#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/services/Worker.h"

namespace engine {
namespace {

TEST(WorkerTest, JobsRunInPostingOrderAwayFromTheCallerAndWaitSeesThemAllDone) {
  std::vector<int> order;
  std::atomic<bool> onCaller{false};
  const std::thread::id caller = std::this_thread::get_id();
  Worker worker;
  for (int i = 0; i < 50; ++i)
    worker.Post([&, i] {
      if (std::this_thread::get_id() == caller) onCaller = true;
      order.push_back(i);
    });
  worker.Wait();
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(onCaller);
}

TEST(WorkerTest, GoingAwayRunsWhatWasPostedFirst) {
  std::atomic<int> ran{0};
  {
    Worker worker;
    for (int i = 0; i < 20; ++i) worker.Post([&ran] { ++ran; });
  }
  EXPECT_EQ(ran, 20);
}

}  // namespace
}  // namespace engine
