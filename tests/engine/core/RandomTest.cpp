#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Random;

// A mix of integer and float draws, the way a level roll uses both.
std::vector<float> Draws(Random& random) {
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(random.Range(0, 1000)));
    draws.push_back(random.Range(-1.0f, 1.0f));
  }
  return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequenceAndADifferentSeedAnother) {
  Random first(42);
  Random second(42);
  Random other(43);
  const std::vector<float> sequence = Draws(first);
  EXPECT_EQ(Draws(second), sequence);
  EXPECT_NE(Draws(other), sequence);
}

TEST(Random, ReseedingReplaysTheSequenceFromItsStart) {
  Random random(7);
  const std::vector<float> sequence = Draws(random);
  // Moves the generator past its start, so the list below can match only if Seed rewinds it.
  Draws(random);
  random.Seed(7);
  EXPECT_EQ(Draws(random), sequence);
}

TEST(Random, ASceneDrawsFromTheSeedItWasMadeWith) {
  tidepaw_test::HeadlessScene scene(99);
  Random random(99);
  EXPECT_EQ(Draws(scene.GetRandom()), Draws(random));
}

TEST(Random, AnIntegerRangeYieldsEveryValueFromMinButNeverMaxExclusive) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, ARangeOfOneValueOrAnEmptyRangeReturnsMin) {
  struct Case {
    int min;
    int maxExclusive;
  };
  Random random(5);
  // {5, 3} has its maximum below its minimum and must still give 5, like the empty {5, 5}.
  for (const Case& c : {Case{4, 5}, Case{5, 5}, Case{5, 3}, Case{-1, -1}}) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Range(c.min, c.maxExclusive), c.min);
  }
}

TEST(Random, AFloatRangeStaysWithinItsBoundsAndAnEmptyOneReturnsMin) {
  Random random(11);
  for (int i = 0; i < 2000; ++i) {
    const float value = random.Range(2.0f, 3.0f);
    ASSERT_GE(value, 2.0f);
    // Less-or-equal, unlike the integer range: a float result may land on the upper bound.
    ASSERT_LE(value, 3.0f);
  }
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
}

}  // namespace
