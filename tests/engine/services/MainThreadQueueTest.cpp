/*
 * Checks the queue that carries work from any thread to the one that runs it. Posting only stores
 * the work; RunPending executes it in order on the calling thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/services/MainThreadQueue.h"

namespace {

TEST(MainThreadQueue, RunsWorkInPostingOrderOnlyWhenAskedAndWorkPostedMeanwhileWaitsATurn) {
  engine::MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] {
    ran.push_back("first");
    queue.Post([&] { ran.push_back("posted while running"); });
  });
  queue.Post([&] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty());

  queue.RunPending();
  // RunPending takes only what was waiting when it began, so work that posts itself again can't
  // keep a single call going forever.
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.Pending(), 1u);
  queue.RunPending();
  EXPECT_EQ(ran.back(), "posted while running");
}

TEST(MainThreadQueue, WorkPostedFromOtherThreadsAllRunsOnTheThreadThatRunsTheQueue) {
  engine::MainThreadQueue queue;
  int ranHere = 0;
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t)
    posters.emplace_back([&] {
      // A plain int is enough for the counter, because the posting threads never touch it; only
      // the thread that runs the queue does.
      for (int i = 0; i < 250; ++i) queue.Post([&] { ranHere += std::this_thread::get_id() == main; });
    });
  // All posting must be over before the single run, or some of the 4 × 250 pieces could still be
  // missing from it.
  for (std::thread& poster : posters) poster.join();
  queue.RunPending();
  EXPECT_EQ(ranHere, 1000);
}

}  // namespace
