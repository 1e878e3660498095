#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/craft/CraftItemButton.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
#include "game/craft/RecipeUI.h"
#include "tests/game/GameFixture.h"

namespace game_test {

inline game::Recipe MakeRecipe(std::vector<game::InventoryItem> inputs,
                               std::vector<game::InventoryItem> outputs, float seconds) {
  game::Recipe recipe;
  recipe.InputItems = std::move(inputs);
  recipe.OutputItems = std::move(outputs);
  recipe.timeToCraft = seconds;
  return recipe;
}

// A bench with saved input and output containers ("benchIn", "benchOut") and its crafter, beside
// the player's inventory, all through their first frame, which ends at game time 1/8. Time moves
// in steps of 1/8 s, which single precision adds up exactly. The bench is built as the scene
// data builds it: the bench's object comes first, so the bench is first activated before its
// containers (its children) read their stacks.
class BenchWorld {
 public:
  GameWorld world;
  game::Recipe blocks = MakeRecipe({{&world.items.wood, 2}}, {{&world.items.stone, 1}}, 10.0f);
  game::Recipe shells = MakeRecipe({{&world.items.wood, 1}}, {{&world.items.shell, 2}}, 10.0f);
  game::Recipe axe = MakeRecipe({{&world.items.wood, 3}}, {{&world.items.axe, 10}}, 10.0f);
  game::Recipe nothing = MakeRecipe({}, {}, 0.0f);
  // What the bench built next offers, and the recipe it starts on; none unless a test sets them.
  std::vector<const game::Recipe*> offered;
  const game::Recipe* startRecipe = nullptr;

  explicit BenchWorld(int inputSlots = 3, int outputSlots = 2)
      : inputSlots_(inputSlots), outputSlots_(outputSlots) {
    blocks.id = "blocks";
    shells.id = "shells";
    axe.id = "axe";
    Build();
  }
  // The recipes, the fixture's and a test's own, go before the scene does, whose teardown still
  // shows the bench its crafter's recipe.
  ~BenchWorld() { crafter_->recipe = nullptr; }

  // A relaunch: the scene goes and a new one is built on the same store.
  void Relaunch() {
    world.Restart();
    Build();
  }

  game::Bench& Bench() { return *bench_; }
  game::RecipeCrafter& Crafter() { return *crafter_; }
  TestContainer& Input() { return *input_; }
  TestContainer& Output() { return *output_; }
  TestInventory& Inventory() { return *inventory_; }
  float Now() { return world.Scene().Time(); }

  // Adding a half before the cut rounds to the nearest eighth: 10 s gives 80 steps and 0.1 s gives
  // one, while less than a sixteenth of a second gives none and leaves the time as it was.
  void Advance(float seconds) {
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) world.Scene().Tick(0.125f);
  }
  int InputOf(const game::ItemData& item) const { return Total(*input_, item); }
  int OutputOf(const game::ItemData& item) const { return Total(*output_, item); }

 private:
  void Build() {
    inventory_ = &world.AddInventory(4, 4, false);
    engine::SceneObject& object = world.Scene().CreateObject("Bench");
    object.Hide();
    crafter_ = &object.Add<game::RecipeCrafter>();
    bench_ = &object.Add<game::Bench>();
    input_ = &world.Scene().CreateObject("In", &object).Add<TestContainer>(inputSlots_, "benchIn", true);
    output_ = &world.Scene().CreateObject("Out", &object).Add<TestContainer>(outputSlots_, "benchOut", true);
    crafter_->inputItemContainer = input_;
    crafter_->outputItemContainer = output_;
    bench_->recipeCrafter = crafter_;
    bench_->inputItems = input_;
    bench_->outputItems = output_;
    bench_->recipes = offered;
    bench_->currentRecipe = startRecipe;
    object.Show();
    world.Scene().Tick(0.125f);
  }

  int inputSlots_;
  int outputSlots_;
  // Plain pointers to components that live in the scene; they are good for as long as that scene
  // is.
  TestInventory* inventory_ = nullptr;
  TestContainer* input_ = nullptr;
  TestContainer* output_ = nullptr;
  game::RecipeCrafter* crafter_ = nullptr;
  game::Bench* bench_ = nullptr;
};

// Builds the panel's cells in code: the root of each gets a CraftItemButton, and no text or
// picture is linked to it here.
class CellSource : public CodeTemplate {
 public:
  CellSource() : CodeTemplate("Cell") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    AttachTo<game::CraftItemButton>(root, built);
  }
};

// A bench window built as the scene data builds it: the shown recipe and the list's opener under
// "Panel", a list of three tappable recipes (blocks, shells, axe), the cell parents, the bar under
// its holder, the countdown and the attention mark.
class BenchWindow {
 public:
  // Declared first, as the objects the pointers below refer to are created in its scene.
  BenchWorld bench;
  game::CraftBuildingPanel* panel = nullptr;
  engine::SceneObject* list = nullptr;
  engine::SceneObject* holder = nullptr;
  engine::UiButton* opener = nullptr;
  engine::SceneObject* mark = nullptr;

  BenchWindow() {
    engine::Scene& scene = bench.world.Scene();
    engine::SceneObject& window = scene.CreateObject("Window");
    engine::SceneObject& content = scene.CreateObject("Panel", &window);
    game::RecipeUI& current = scene.CreateObject("Current", &content).Add<game::RecipeUI>();
    opener = &scene.CreateObject("DropDownOpen", &content).Add<engine::UiButton>();
    list = &scene.CreateObject("Recipes", &window);
    std::vector<engine::Handle<game::RecipeUI>> entries;
    // The entries become children of the list in this order, which is what ListOrder returns until
    // something moves them.
    for (const game::Recipe* recipe : {&bench.blocks, &bench.shells, &bench.axe}) {
      engine::SceneObject& entryObject = scene.CreateObject("Entry", list);
      game::RecipeUI& entry = entryObject.Add<game::RecipeUI>();
      // The button sits on the same object as the RecipeUI, so a tap on an entry belongs to that
      // entry's recipe.
      entryObject.Add<engine::UiButton>();
      entry.recipe = recipe;
      entries.emplace_back(&entry);
    }
    holder = &scene.CreateObject("Progress", &window);
    engine::SceneObject& timer = scene.CreateObject("Timer", &window);
    panel = &window.Add<game::CraftBuildingPanel>();
    panel->recipesParent = list;
    panel->currentRecipeUI = &current;
    panel->recipes = entries;
    panel->inputRecipeParent = &scene.CreateObject("Inputs", &window);
    panel->outputRecipeParent = &scene.CreateObject("Outputs", &window);
    panel->craftItemButtonPref = engine::Template(std::make_shared<CellSource>());
    panel->bar = &scene.CreateObject("Bar", holder).Add<engine::UiImage>();
    panel->timerText = &timer.Add<engine::UiText>();
    mark = &scene.CreateObject("AttentionMark", &window);
    panel->attentionMark = mark;
    // The panel's first frame, run once all its links are set. The bench had its own in
    // BenchWorld, so game time is already past 1/8 here.
    bench.world.Frame();
  }

  // Reads the children of the list and not the panel's own `recipes`, so it shows the order on
  // screen. Each child must carry a RecipeUI, as the result of Get is used unchecked.
  std::vector<const game::Recipe*> ListOrder() const {
    std::vector<const game::Recipe*> order;
    for (std::size_t i = 0; i < list->ChildCount(); ++i)
      order.push_back(list->Child(i).Get<game::RecipeUI>()->recipe);
    return order;
  }
  int CellCount(const game::ItemData& item) const {
    // A handle may be empty, so it is tested before use. If two cells show the same item, the
    // first one answers.
    for (const engine::Handle<game::CraftItemButton>& cell : panel->InputCraftButtons())
      if (cell && cell->Item() == &item) return cell->ShownCount();
    // Minus one tells "no cell for this item" from a cell that shows zero.
    return -1;
  }
};

}  // namespace game_test
