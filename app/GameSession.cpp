#include "app/GameSession.h"

#include <cstdint>
#include <filesystem>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"
#include "game/ContentRules.h"
#include "game/GameTypes.h"
#include "game/items/Inventory.h"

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
  auto scene = std::make_unique<engine::Scene>(seed_);
  scene->SetPrefs(store_);
  scene->SetPlatform(platform_);
  const bool built = content_->BuildScene(*scene, faults_, engine::Content::Lifecycle::Skip);
  engine::LoadErrors rules = game::CheckContentRules(*content_, *scene);
  faults_.insert(faults_.end(), rules.begin(), rules.end());
  if (!built || !faults_.empty()) return false;
  ui_ = &engine::UiSystem::Install(*scene);
  engine::Physics2D::Install(*scene);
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

engine::LoadErrors CheckContent(const std::filesystem::path& contentDir) {
  engine::TypeRegistry registry;
  game::RegisterTypes(registry);
  engine::LoadErrors faults;
  auto content = engine::Content::Load(contentDir, registry, faults);
  engine::Scene scene;
  // The rules run on a scene with faults too, so one check lists every fault at once.
  content->BuildScene(scene, faults, engine::Content::Lifecycle::Skip);
  engine::LoadErrors rules = game::CheckContentRules(*content, scene);
  faults.insert(faults.end(), rules.begin(), rules.end());
  return faults;
}

}  // namespace app
