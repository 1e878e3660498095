#include "game/storage/StorageRules.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/items/InventoryItem.h"
#include "game/storage/StoragePanel.h"

namespace game {
namespace {

// How many cells the storage grid shows inside its fixed size; none when the grid stretches with the
// screen, whose size the check cannot know.
std::optional<int> CellsLaidOut(const engine::SceneObject& panel) {
  const auto* grid = panel.Get<engine::GridLayout>();
  const auto* rect = panel.Get<engine::UiRect>();
  if (grid == nullptr || rect == nullptr || !(rect->anchorMin == rect->anchorMax)) return std::nullopt;
  const auto fitting = [&](float span, float cell, float gap) {
    const float step = cell + gap;
    return step > 0.0f ? std::max(0, static_cast<int>((span - 2.0f * grid->padding + gap) / step)) : 0;
  };
  const int columns =
      std::min(std::max(1, grid->columns), fitting(rect->size.x, grid->cellSize.x, grid->spacing.x));
  return columns * fitting(rect->size.y, grid->cellSize.y, grid->spacing.y);
}

// Every storage level costs one kind of item and adds slots, and the grid still shows every slot
// of the last level.
void CheckStorageLevels(const StoragePanel& storage, const std::string& window, engine::LoadErrors& faults) {
  const auto fault = [&](const std::string& field, std::string text) {
    faults.push_back({{"", window, "StoragePanel." + field}, std::move(text)});
  };
  for (std::size_t level = 0; level < storage.levelsCost.size(); ++level) {
    const InventoryItem& cost = storage.levelsCost[level];
    if (cost.ItemData == nullptr || cost.Count < 1)
      fault("levelsCost[" + std::to_string(level) + "]", "a level needs an item and a count of at least 1");
  }
  if (!storage.levelsCost.empty() && storage.slotsPerLevel < 1)
    return fault("slotsPerLevel", "a bought level must add at least 1 slot");
  if (!storage.panel) return fault("panel", "the storage needs the grid that shows its slots");
  const long long lastLevel = storage.Slots() + static_cast<long long>(storage.levelsCost.size()) *
                                                    std::max(0, storage.slotsPerLevel);
  const std::optional<int> laidOut = CellsLaidOut(*storage.panel);
  if (laidOut && lastLevel > *laidOut)
    fault("slotsPerLevel", std::to_string(lastLevel) + " slots at the last level, but its grid lays out " +
                               std::to_string(*laidOut));
}

}  // namespace

void CheckStorageWindow(const engine::Scene&, engine::SceneObject& window, const std::string& name,
                        engine::LoadErrors& faults) {
  if (const StoragePanel* storage = window.Get<StoragePanel>()) CheckStorageLevels(*storage, name, faults);
}

}  // namespace game
