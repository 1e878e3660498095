#include "app/GameSession.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/PressRouting.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/SystemLanguages.h"
#include "engine/ui/UiSystem.h"
#include "game/ContentRules.h"
#include "game/GameTypes.h"
#include "game/StoreKeys.h"
#include "game/bag/Inventory.h"
#include "game/interact/InteractionPoints.h"
#include "game/world/IslandOpen.h"

namespace app {

GameSession::GameSession(const std::filesystem::path& contentDir, engine::PrefsStore& store,
                         engine::Platform& platform, std::uint32_t seed)
    : store_(store), platform_(platform), seed_(seed) {
  game::RegisterTypes(registry_);
  content_ = engine::Content::Load(contentDir, registry_, faults_);
  if (faults_.empty()) Build();
}

GameSession::~GameSession() = default;

bool GameSession::Build() {
  // As a relaunch would, the texts start in the system's language; the scene then restores the
  // player's own choice.
  platform_.texts.Select(platform_.texts.PreferredIndex(platform_.Languages().Preferred()));
  auto scene = std::make_unique<engine::Scene>(platform_, store_, seed_);
  // A new scene is a relaunch: the advert provider forgets what the last one had asked for.
  platform_.LocalAds().Reset();
  platform_.AttachTo(*scene);
  const bool built = content_->BuildScene(*scene, faults_, engine::Content::Lifecycle::Skip);
  engine::LoadErrors rules = game::CheckContentRules(*content_, *scene);
  faults_.insert(faults_.end(), rules.begin(), rules.end());
  if (!built || !faults_.empty()) return false;
  ui_ = &engine::UiSystem::Install(*scene);
  engine::PressRouting::Install(*scene);
  engine::Content::StartScene(*scene);
  scene_ = std::move(scene);
  return true;
}

void GameSession::Restart() {
  scene_.reset();
  ui_ = nullptr;
  Build();
}

void GameSession::Redraw() {
  if (ui_ == nullptr) return;
  ui_->LayOut();
  ui_->Render();
}

void GameSession::LayOutForPresses() {
  if (ui_ != nullptr && !ui_->LayoutHolds()) ui_->LayOut();
}

std::string GameSession::DescribeInventory() const {
  const game::Inventory* inventory = game::Inventory::Instance;
  if (inventory == nullptr) return "no inventory\n";
  std::string text = "inventory (" + std::to_string(inventory->Slots()) + " slots):\n";
  for (std::size_t i = 0; i < inventory->items.size(); ++i)
    if (const auto& stack = inventory->items[i])
      text += "  slot " + std::to_string(i) + ": " + stack->ItemData->Name + " x" +
              std::to_string(stack->Count) + "\n";
  return text;
}

namespace {

// Long enough for every first activation, routine start and navigation build to have run.
constexpr int kCheckFrames = 30;

// An error line of the running game names the object it is about in quotes ('World/Home/Pine1');
// the fault then points at that object and the data file that holds it.
engine::DataLocation PlaceNamedIn(const std::string& line, const GameSession& session) {
  const std::size_t open = line.find('\'');
  const std::size_t close = open == std::string::npos ? open : line.find('\'', open + 1);
  if (close == std::string::npos || !session.Ok()) return {};
  const std::string path = line.substr(open + 1, close - open - 1);
  const std::string file = session.Content().SceneFileOf(path);
  return file.empty() ? engine::DataLocation{} : engine::DataLocation{file, path, ""};
}

// Starts the game on the content as a headless run does and plays a few frames: an error the game
// logs meanwhile is a fault, and so is an interaction point off the walkable ground. The islands
// named are open from the start, as in a later game, so that their ground is checked too.
engine::LoadErrors CheckStart(const std::filesystem::path& contentDir, const std::vector<int>& openIslands) {
  engine::LoadErrors faults;
  engine::Log::Capture log;
  engine::Platform platform;
  platform.texts.Load(contentDir / "locale", LocaleCodes());
  engine::MemoryPrefsStore store;
  for (const int island : openIslands) store.SetInt(game::store_keys::Island(island), 1);
  GameSession session(contentDir, store, platform, 1);
  if (session.Ok()) {
    for (int i = 0; i < kCheckFrames; ++i) session.Scene().Tick(kFrame);
    faults = game::CheckInteractionPoints(session.Content(), session.Scene());
  } else {
    faults = session.Faults();
  }
  for (const std::string& line : log.Errors())
    faults.push_back({PlaceNamedIn(line, session), "the game reports when it starts: " + line});
  return faults;
}

}  // namespace

const std::vector<std::string>& LocaleCodes() {
  static const std::vector<std::string> codes = {"en", "ru"};
  return codes;
}

engine::LoadErrors CheckContent(const std::filesystem::path& contentDir) {
  engine::TypeRegistry registry;
  game::RegisterTypes(registry);
  engine::LoadErrors faults;
  auto content = engine::Content::Load(contentDir, registry, faults);
  engine::Scene scene(engine::Scene::TreesOnly{});
  // The rules run on a scene with faults too, so one check lists every fault at once.
  content->BuildScene(scene, faults, engine::Content::Lifecycle::Skip);
  engine::LoadErrors rules = game::CheckContentRules(*content, scene);
  faults.insert(faults.end(), rules.begin(), rules.end());
  engine::Localization texts;
  for (std::string& fault : texts.Load(contentDir / "locale", LocaleCodes()))
    faults.push_back({{}, std::move(fault)});
  std::vector<int> islands;
  scene.Walk([&islands](engine::SceneObject& object) {
    if (const auto* island = object.Get<game::IslandOpen>()) islands.push_back(island->islandIndex);
  });
  if (faults.empty()) faults = CheckStart(contentDir, {});
  if (faults.empty() && !islands.empty()) faults = CheckStart(contentDir, islands);
  return faults;
}

}  // namespace app
