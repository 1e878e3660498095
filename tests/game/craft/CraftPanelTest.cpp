#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/craft/CraftPanel.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

struct TabCase {
  const char* name;
  int chosen;
  int opened;
};

class CraftTabs : public ::testing::TestWithParam<TabCase> {};

// A row of two tabs that reopens on the tab chosen last; an index it has no tab for opens the
// first, so a row never opens on nothing.
TEST_P(CraftTabs, ARowReopensOnTheTabChosenLast) {
  const TabCase& c = GetParam();
  GameWorld world;
  std::vector<int> ran;
  engine::SceneObject& row = world.Scene().CreateObject("Tabs");
  row.Hide();
  auto& panel = row.Add<game::CraftPanel>();
  for (int tab = 0; tab < 2; ++tab) {
    auto& button = world.Scene().CreateObject("Tab", &row).Add<engine::UiButton>();
    button.onClick.Add([&ran, tab] { ran.push_back(tab); });
    panel.buttons.emplace_back(&button);
  }
  panel.SetIndex(c.chosen);
  row.Show();
  world.Frame();
  EXPECT_EQ(ran, std::vector<int>{c.opened});
}

INSTANTIATE_TEST_SUITE_P(CraftPanel, CraftTabs,
                         ::testing::Values(TabCase{"First", 0, 0}, TabCase{"Second", 1, 1},
                                           TabCase{"PastTheLast", 2, 0}, TabCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row with no tabs opens nothing; nor does a row whose chosen tab is gone, even with another
// tab standing: the first tab is only for an index the row never had.
TEST(CraftPanel, ARowWithoutTabsOrWithItsTabGoneOpensNothing) {
  GameWorld world;
  std::vector<int> ran;
  engine::SceneObject& row = world.Scene().CreateObject("Tabs");
  row.Hide();
  auto& panel = row.Add<game::CraftPanel>();
  for (int tab = 0; tab < 2; ++tab) {
    auto& button = world.Scene().CreateObject("Tab", &row).Add<engine::UiButton>();
    button.onClick.Add([&ran, tab] { ran.push_back(tab); });
    panel.buttons.emplace_back(&button);
  }
  world.Scene().Destroy(panel.buttons[1]->Object());
  panel.SetIndex(1);
  row.Show();
  world.Frame();
  EXPECT_TRUE(ran.empty());

  auto& empty = world.Scene().CreateObject("Empty").Add<game::CraftPanel>();
  world.Frame();
  EXPECT_TRUE(empty.HasStarted());
  EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace game_test
