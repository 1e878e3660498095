#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeListScroll.h"
#include "game/craft/RecipeUI.h"
#include "tests/Frame.h"
#include "tests/HeadlessScene.h"

namespace game_test {
namespace {

using tidepaw_test::kFrame;

// A hidden recipe list of eight rows 50 high with gaps of 10, the last one offering no recipe
// (its bench has seven), at the origin of an unscaled plane, so a drag of 60 is one row.
struct RecipeList {
  tidepaw_test::HeadlessScene scene;
  std::vector<game::Recipe> recipes = std::vector<game::Recipe>(7);
  engine::SceneObject* list = nullptr;
  game::RecipeListScroll* scroll = nullptr;
  std::vector<game::RecipeUI*> rows;

  RecipeList() {
    list = &scene.CreateObject("Recipes");
    list->Hide();
    list->Add<engine::UiRect>();
    list->Add<engine::VerticalLayout>().spacing = {0, 10};
    scroll = &list->Add<game::RecipeListScroll>();
    scroll->visibleRows = 3;
    scroll->moreAbove = &scene.CreateObject("MoreAbove", list);
    scroll->moreBelow = &scene.CreateObject("MoreBelow", list);
    for (int k = 0; k < 8; ++k) {
      engine::SceneObject& row = scene.CreateObject("Recipe" + std::to_string(k), list);
      row.Add<engine::UiRect>().size = {400, 50};
      auto& ui = row.Add<game::RecipeUI>();
      ui.recipe = k < 7 ? &recipes[static_cast<std::size_t>(k)] : nullptr;
      rows.push_back(&ui);
    }
    scene.Tick(kFrame);
  }
  // Which rows show, by number.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (rows[k]->Object().IsShown()) shown.push_back(static_cast<int>(k));
    return shown;
  }
  void Drag(float up) {
    engine::PointerEvent event;
    event.worldPosition = {0, 0, 0};
    scroll->OnBeginDrag(event);
    event.worldPosition = {0, up, 0};
    scroll->OnDrag(event);
  }
};

TEST(RecipeListScroll, TheListOpensAtItsTopShowingAsManyOfferedRowsAsFitAndMarksThatMoreLiesBelow) {
  RecipeList list;
  list.list->Show();
  EXPECT_EQ(list.Shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(list.scroll->moreAbove->IsShown());
  EXPECT_TRUE(list.scroll->moreBelow->IsShown());
}

TEST(RecipeListScroll, ADragMovesTheListARowPerRowHeightDraggedAndStopsAtEitherEnd) {
  const struct {
    std::vector<float> drags;
    std::vector<int> shown;
  } cases[] = {
      {{59}, {0, 1, 2}},       {{60}, {1, 2, 3}},  {{130}, {2, 3, 4}},         {{1000}, {4, 5, 6}},
      {{120, -60}, {1, 2, 3}}, {{-60}, {0, 1, 2}}, {{1000, -1000}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    RecipeList list;
    list.list->Show();
    std::string trace;
    for (float drag : c.drags) {
      trace += " " + std::to_string(drag);
      list.Drag(drag);
    }
    SCOPED_TRACE("dragged" + trace);
    EXPECT_EQ(list.Shown(), c.shown) << "the row without a recipe never shows";
    EXPECT_EQ(list.scroll->moreAbove->IsShown(), c.shown.front() > 0);
    EXPECT_EQ(list.scroll->moreBelow->IsShown(), c.shown.back() < 6);
  }
}

TEST(RecipeListScroll, ScrollingToARowBringsItInWithTheLeastMoveAndTheNextOpeningStartsAtTheTop) {
  RecipeList list;
  list.list->Show();
  list.scroll->ScrollTo(*list.rows[5]);
  EXPECT_EQ(list.Shown(), (std::vector<int>{3, 4, 5}));
  list.scroll->ScrollTo(*list.rows[1]);
  EXPECT_EQ(list.Shown(), (std::vector<int>{1, 2, 3}));
  list.scroll->ScrollTo(*list.rows[2]);
  EXPECT_EQ(list.Shown(), (std::vector<int>{1, 2, 3})) << "a row in view moves nothing";
  list.scroll->ScrollTo(*list.rows[7]);
  EXPECT_EQ(list.Shown(), (std::vector<int>{1, 2, 3})) << "a row offering nothing is never scrolled to";
  list.list->Hide();
  list.list->Show();
  EXPECT_EQ(list.Shown(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace game_test
