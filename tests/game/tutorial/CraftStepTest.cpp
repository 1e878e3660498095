#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/StoreKeys.h"
#include "game/craft/RecipeListScroll.h"
#include "game/tutorial/CraftTuttorialStep.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

// The step's trigger, the pointer's trigger and currentStep share this number, which makes the
// step the current one.
constexpr int kStep = 6;

class PointerSource : public CodeTemplate {
 public:
  PointerSource() : CodeTemplate("Pointer") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    AttachTo<game::TuttorialStepTrigger>(root, built).index = kStep;
  }
};

// The bench window of the craft fixture with the craft step current: its trigger and the step
// that wants the shells recipe, the second in the list, so that the list's opener is taught.
class CraftStep : public ::testing::Test {
 protected:
  BenchWindow window;
  game::TuttorialStepTrigger* trigger = nullptr;
  game::CraftTuttorialStep* step = nullptr;

  CraftStep() {
    // currentStep is static and outlives a test: passing the step leaves 7 in it, so it is set
    // back to 6 before the triggers are added.
    game::TuttorialStepTrigger::currentStep = kStep;
    engine::SceneObject& object = window.bench.world.Scene().CreateObject("CraftStep");
    trigger = &object.Add<game::TuttorialStepTrigger>();
    trigger->index = kStep;
    step = &object.Add<game::CraftTuttorialStep>();
    step->neededRecipe = &window.bench.shells;
    step->pointer = engine::Template(std::make_shared<PointerSource>());
    step->pointerTriggerOnScene = trigger;
    window.bench.world.Frame();
  }

  void Open() {
    window.panel->SetWindow(&window.bench.Bench());
    window.bench.world.Frame();
  }
  const engine::SceneObject* PointedAt() const {
    const engine::SceneObject* pointer = step->PointerOnScene();
    return pointer != nullptr ? pointer->Parent() : nullptr;
  }
  engine::SceneObject& Entry(const game::Recipe& recipe) const {
    for (const engine::Handle<game::RecipeUI>& entry : window.panel->recipes)
      if (entry->recipe == &recipe) return entry->Object();
    ADD_FAILURE() << "no entry of the recipe";
    // The failure does not stop the test, so a valid object is still returned in place of the
    // missing entry.
    return window.panel->Object();
  }
  // A tap on a list entry does what the scene data binds to it, then what the step added.
  void TapEntry(const game::Recipe& recipe) {
    engine::SceneObject& entry = Entry(recipe);
    window.panel->SetRecipeOf(&entry);
    entry.Get<engine::UiButton>()->onClick.Invoke();
    window.bench.world.Frame();
  }
  // The list of cells must not be empty, so a recipe has to be chosen first.
  const engine::SceneObject& FirstCell() const { return window.panel->InputCraftButtons().front()->Object(); }
};

TEST_F(CraftStep, LeadsFromTheListsOpenerToTheRecipeToItsFirstCellAndPassesWhenTheBenchStarts) {
  Open();
  ASSERT_NE(PointedAt(), nullptr);
  EXPECT_EQ(PointedAt(), &window.opener->Object());

  window.opener->onClick.Invoke();
  EXPECT_EQ(PointedAt(), &Entry(window.bench.shells));

  TapEntry(window.bench.shells);
  EXPECT_EQ(PointedAt(), &FirstCell());
  EXPECT_TRUE(step->Object().IsActiveInScene());

  // The 2 wood go into the bag first so that the bench can be given them; its start passes the
  // step and takes the pointer away.
  window.bench.Inventory().ItemAdd(&window.bench.world.items.wood, 2);
  window.bench.Bench().AddItems(&window.bench.world.items.wood);
  window.bench.world.Frame();
  EXPECT_EQ(window.bench.world.store.GetInt(game::store_keys::TutorialStep(kStep)), 1);
  EXPECT_EQ(game::TuttorialStepTrigger::currentStep, kStep + 1);
  EXPECT_FALSE(step->Object().IsActiveInScene());
  EXPECT_EQ(step->PointerOnScene(), nullptr);
}

TEST_F(CraftStep, ThePawOnTheNeededRecipeScrollsTheListToIt) {
  auto& scroll = window.list->Add<game::RecipeListScroll>();
  scroll.visibleRows = 1;
  Open();
  window.list->Show();
  ASSERT_FALSE(Entry(window.bench.shells).IsShown()) << "the list opens on its first row";
  window.opener->onClick.Invoke();
  EXPECT_EQ(PointedAt(), &Entry(window.bench.shells));
  EXPECT_TRUE(Entry(window.bench.shells).IsShown());
  EXPECT_FALSE(Entry(window.bench.blocks).IsShown());
}

TEST_F(CraftStep, AWindowOpenedOnTheNeededRecipePointsStraightAtItsFirstCell) {
  // With the right recipe already set, the opener and the list have nothing left to teach.
  window.bench.Bench().SetRecipe(&window.bench.shells);
  Open();
  EXPECT_EQ(PointedAt(), &FirstCell());
}

TEST_F(CraftStep, ChoosingAnotherRecipeSendsThePointerBackToTheOpener) {
  window.bench.Bench().SetRecipe(&window.bench.shells);
  Open();
  window.opener->onClick.Invoke();
  TapEntry(window.bench.axe);
  EXPECT_EQ(PointedAt(), &window.opener->Object());
  // One pointer at a time, however many looks the taps started.
  int pointers = 0;
  const std::vector<const engine::SceneObject*> places = {&window.opener->Object(), &FirstCell(),
                                                          &Entry(window.bench.shells)};
  // Only direct children of the three possible targets are counted; a pointer left at an earlier
  // target would make it 2.
  for (const engine::SceneObject* place : places)
    for (std::size_t i = 0; i < place->ChildCount(); ++i)
      if (place->Child(i).Get<game::TuttorialStepTrigger>() != nullptr) ++pointers;
  EXPECT_EQ(pointers, 1);
}

TEST_F(CraftStep, AHiddenStepIgnoresTheWindow) {
  step->Object().Hide();
  Open();
  EXPECT_EQ(step->PointerOnScene(), nullptr);
}

TEST_F(CraftStep, AWindowClosedBeforeTheLookLeavesNothingBehind) {
  // SetWindow is called without Open, whose frame would let the look happen; the panel is
  // destroyed while that look is still due.
  window.panel->SetWindow(&window.bench.Bench());
  window.bench.world.Scene().Destroy(window.panel->Object());
  window.bench.world.Frame();
  EXPECT_EQ(step->PointerOnScene(), nullptr);
  EXPECT_TRUE(step->Object().IsActiveInScene());
}

}  // namespace
}  // namespace game_test
