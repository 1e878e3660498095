#pragma once

#include <string>
#include <vector>

#include "game/craft/Bench.h"
#include "game/craft/Recipe.h"
#include "game/craft/RecipeCrafter.h"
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
// in steps of 1/8 s, which single precision adds up exactly.
class BenchWorld {
 public:
  GameWorld world;
  game::Recipe blocks = MakeRecipe({{&world.items.wood, 2}}, {{&world.items.stone, 1}}, 10.0f);
  game::Recipe shells = MakeRecipe({{&world.items.wood, 1}}, {{&world.items.shell, 2}}, 10.0f);
  game::Recipe axe = MakeRecipe({{&world.items.wood, 3}}, {{&world.items.axe, 10}}, 10.0f);
  game::Recipe nothing = MakeRecipe({}, {}, 0.0f);

  explicit BenchWorld(int inputSlots = 3, int outputSlots = 2) {
    inventory_ = &world.AddInventory(4, 4, false);
    engine::SceneObject& object = world.Scene().CreateObject("Bench");
    input_ = &world.Scene().CreateObject("In", &object).Add<TestContainer>(inputSlots, "benchIn", true);
    output_ = &world.Scene().CreateObject("Out", &object).Add<TestContainer>(outputSlots, "benchOut", true);
    crafter_ = &object.Add<game::RecipeCrafter>();
    crafter_->inputItemContainer = input_;
    crafter_->outputItemContainer = output_;
    bench_ = &object.Add<game::Bench>();
    bench_->recipeCrafter = crafter_;
    bench_->inputItems = input_;
    bench_->outputItems = output_;
    world.Scene().Tick(0.125f);
    game::Bench::ProductionSpeed = 1.0f;
  }
  // The recipes, the fixture's and a test's own, go before the scene does, whose teardown still
  // shows the bench its crafter's recipe.
  ~BenchWorld() {
    crafter_->recipe = nullptr;
    game::Bench::ProductionSpeed = 1.0f;
  }

  game::Bench& Bench() { return *bench_; }
  game::RecipeCrafter& Crafter() { return *crafter_; }
  TestContainer& Input() { return *input_; }
  TestContainer& Output() { return *output_; }
  TestInventory& Inventory() { return *inventory_; }
  float Now() { return world.Scene().Time(); }

  void Advance(float seconds) {
    for (int step = static_cast<int>(seconds * 8.0f + 0.5f); step > 0; --step) world.Scene().Tick(0.125f);
  }
  int InputOf(const game::ItemData& item) const { return Total(*input_, item); }
  int OutputOf(const game::ItemData& item) const { return Total(*output_, item); }

 private:
  TestInventory* inventory_ = nullptr;
  TestContainer* input_ = nullptr;
  TestContainer* output_ = nullptr;
  game::RecipeCrafter* crafter_ = nullptr;
  game::Bench* bench_ = nullptr;
};

}  // namespace game_test
