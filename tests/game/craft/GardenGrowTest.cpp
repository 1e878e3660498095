#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/craft/GardenGrow.h"
#include "tests/game/craft/BenchFixture.h"

namespace game_test {
namespace {

// Builds each plant with a single SpriteView, the component whose sprite the tests read back.
class PlantSource : public CodeTemplate {
 public:
  PlantSource() : CodeTemplate("Plant") {}

 protected:
  void Fill(engine::Scene&, engine::SceneObject& root,
            std::vector<engine::Component*>& built) const override {
    AttachTo<engine::SpriteView>(root, built);
  }
};

// Numbers the sprites from zero, corn0 to corn4 for a count of five, so the id tells which sprite
// a plant got.
std::vector<engine::SpriteRef> Sprites(const std::string& crop, int count) {
  std::vector<engine::SpriteRef> sprites;
  for (int i = 0; i < count; ++i) sprites.emplace_back(crop + std::to_string(i));
  return sprites;
}

// A garden bench growing stone as its "corn" and shells as its "grass", with five corn sprites
// and three grass sprites, and its display through the first frame.
class GardenWorld : public BenchWorld {
 public:
  // These initialisers can use world because the BenchWorld base is complete before them.
  game::Recipe cornRecipe = MakeRecipe({{&world.items.stone, 1}}, {{&world.items.stone, 4}}, 40.0f);
  game::Recipe grassRecipe = MakeRecipe({{&world.items.shell, 1}}, {{&world.items.shell, 4}}, 30.0f);
  game::GardenGrow* grow = nullptr;

  GardenWorld() {
    cornRecipe.id = "corn";
    grassRecipe.id = "grass";
    AddDisplay();
    Advance(0.125f);
  }

  // The display of the garden now in the scene; it is first activated in the next frame.
  void AddDisplay() {
    engine::SceneObject& object = world.Scene().CreateObject("GardenGrow");
    grow = &object.Add<game::GardenGrow>();
    grow->cornRecipe = &cornRecipe;
    grow->grassRecipe = &grassRecipe;
    grow->corn = &world.items.stone;
    grow->grass = &world.items.shell;
    grow->cornSprites = Sprites("corn", 5);
    grow->grassSprites = Sprites("grass", 3);
    grow->plantTemplate = engine::Template(std::make_shared<PlantSource>());
    grow->plantsTransform = &world.Scene().CreateObject("Plants", &object);
    grow->plantSpots = {{-1.0f, 0.5f}, {0.0f, 0.5f}};
    grow->garden = &Bench();
  }

  std::vector<std::string> PlantSprites() const {
    std::vector<std::string> ids;
    // A plant that no longer exists reads as "gone" instead of being left out, so a stale entry in
    // the list makes a comparison fail.
    for (const auto& plant : grow->plants) ids.push_back(plant ? plant->sprite.id : "gone");
    return ids;
  }
  std::size_t PlantsUnderTheParent() {
    world.Frame();
    return grow->plantsTransform->ChildCount();
  }
};

TEST(GardenGrow, ShowsOnePlantPerWaitingProductOfTheChosenCropCappedAtItsSprites) {
  struct Case {
    const char* name;
    bool corn;
    Slots output;
    std::vector<std::string> plants;
  };
  // Stacks of 2 and 4 give four plants, not six, and nine shells give three, as there are only
  // three grass sprites.
  const std::vector<Case> cases = {
      {"three corn", true, {"Stone:3", ""}, {"corn0", "corn1", "corn2"}},
      {"seven corn, five sprites", true, {"Stone:7", ""}, {"corn0", "corn1", "corn2", "corn3", "corn4"}},
      {"the largest stack counts", true, {"Stone:2", "Stone:4"}, {"corn0", "corn1", "corn2", "corn3"}},
      {"grass chosen, corn waiting", false, {"Stone:3", ""}, {}},
      {"grass chosen, grass waiting", false, {"Stone:3", "Shell:9"}, {"grass0", "grass1", "grass2"}},
      {"nothing waiting", true, {"", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GardenWorld garden;
    garden.world.Lay(garden.Output(), c.output);
    garden.Bench().SetRecipe(c.corn ? &garden.cornRecipe : &garden.grassRecipe);
    EXPECT_EQ(garden.PlantSprites(), c.plants);
    EXPECT_EQ(garden.PlantsUnderTheParent(), c.plants.size());
  }
}

TEST(GardenGrow, PlantsStandOnTheirSpotsAndThoseBeyondKeepTheTemplatePlace) {
  GardenWorld garden;
  garden.world.Lay(garden.Output(), {"Stone:3", ""});
  garden.Bench().SetRecipe(&garden.cornRecipe);
  ASSERT_EQ(garden.grow->plants.size(), 3u);
  EXPECT_FLOAT_EQ(garden.grow->plants[0]->Object().LocalPosition().x, -1.0f);
  EXPECT_FLOAT_EQ(garden.grow->plants[1]->Object().LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(garden.grow->plants[1]->Object().LocalPosition().y, 0.5f);
  // Both spots have a y of 0.5; the third plant has no spot and stays at the template's 0.
  EXPECT_FLOAT_EQ(garden.grow->plants[2]->Object().LocalPosition().y, 0.0f);
}

TEST(GardenGrow, PlantsFollowTheHarvestAsItGrowsAndIsTakenOut) {
  GardenWorld garden;
  garden.world.Lay(garden.Input(), {"Stone:1", "", ""});
  garden.Bench().SetRecipe(&garden.cornRecipe);
  // The stone in the input is not a product, so it shows no plant. Forty seconds turn it into
  // four, one plant each.
  EXPECT_TRUE(garden.grow->plants.empty());

  garden.Advance(40.0f);
  EXPECT_EQ(garden.PlantSprites(), (std::vector<std::string>{"corn0", "corn1", "corn2", "corn3"}));

  garden.Bench().TakeItems(&garden.world.items.stone);
  EXPECT_EQ(Total(garden.Inventory(), garden.world.items.stone), 4);
  EXPECT_TRUE(garden.grow->plants.empty());
  EXPECT_EQ(garden.PlantsUnderTheParent(), 0u);
}

// Nine shells of grass wait in the saved output of a garden left on its grass recipe. After a
// relaunch they stand in the bed without the window being opened, whether the display listened
// before the garden took up its recipe or only after.
TEST(GardenGrow, AfterARelaunchTheWaitingCropStandsInTheBedWithoutAWindow) {
  for (const bool displayAfterTheGarden : {false, true}) {
    SCOPED_TRACE(displayAfterTheGarden ? "the display activated after" : "the display activated before");
    GardenWorld garden;
    garden.offered = {&garden.cornRecipe, &garden.grassRecipe};
    garden.world.store.SetText("benchOut", "9,Shell");
    garden.world.store.SetText("benchInRecipe", "grass");

    garden.Relaunch();
    if (!displayAfterTheGarden) garden.AddDisplay();
    garden.Advance(0.25f);
    ASSERT_EQ(garden.Bench().currentRecipe, &garden.grassRecipe);
    if (displayAfterTheGarden) {
      garden.AddDisplay();
      garden.Advance(0.125f);
    }

    EXPECT_EQ(garden.PlantSprites(), (std::vector<std::string>{"grass0", "grass1", "grass2"}));
    EXPECT_EQ(garden.PlantsUnderTheParent(), 3u);
  }
}

}  // namespace
}  // namespace game_test
