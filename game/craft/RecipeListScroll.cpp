#include "game/craft/RecipeListScroll.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/craft/RecipeUI.h"

namespace game {

void RecipeListScroll::OnShown() {
  first_ = 0;
  ShowRange();
}

std::vector<RecipeUI*> RecipeListScroll::OfferedRows() const {
  std::vector<RecipeUI*> rows;
  for (std::size_t i = 0; i < Object().ChildCount(); ++i)
    if (RecipeUI* row = Object().Child(i).Get<RecipeUI>(); row != nullptr && row->recipe != nullptr)
      rows.push_back(row);
  return rows;
}

void RecipeListScroll::ShowRange() {
  for (std::size_t i = 0; i < Object().ChildCount(); ++i)
    if (const RecipeUI* row = Object().Child(i).Get<RecipeUI>(); row != nullptr && row->recipe == nullptr)
      Object().Child(i).Hide();
  const std::vector<RecipeUI*> rows = OfferedRows();
  const int shown = std::max(1, visibleRows);
  first_ = std::clamp(first_, 0, std::max(0, static_cast<int>(rows.size()) - shown));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int at = static_cast<int>(i);
    rows[i]->Object().SetShown(at >= first_ && at < first_ + shown);
  }
  if (moreAbove) moreAbove->SetShown(first_ > 0);
  if (moreBelow) moreBelow->SetShown(first_ + shown < static_cast<int>(rows.size()));
}

void RecipeListScroll::ScrollBy(int rows) {
  first_ += rows;
  ShowRange();
}

void RecipeListScroll::ScrollTo(const RecipeUI& row) {
  const std::vector<RecipeUI*> rows = OfferedRows();
  const auto found = std::find(rows.begin(), rows.end(), &row);
  if (found == rows.end()) return;
  const int at = static_cast<int>(found - rows.begin());
  const int shown = std::max(1, visibleRows);
  if (at < first_) first_ = at;
  if (at >= first_ + shown) first_ = at - shown + 1;
  ShowRange();
}

float RecipeListScroll::RowStep() const {
  float step = 0.0f;
  for (const RecipeUI* row : OfferedRows())
    if (const auto* rect = row->Object().Get<engine::UiRect>()) step = std::max(step, rect->size.y);
  if (const auto* layout = Object().Get<engine::LayoutGroup>()) step += layout->spacing.y;
  return std::max(step, 1.0f);
}

void RecipeListScroll::OnBeginDrag(const engine::PointerEvent& event) {
  dragFrom_ = Object().WorldToLocal(event.worldPosition).y;
}

void RecipeListScroll::OnDrag(const engine::PointerEvent& event) {
  // The rows follow the finger: dragging up lifts the top rows out and brings later ones in.
  const float moved = Object().WorldToLocal(event.worldPosition).y - dragFrom_;
  const float step = RowStep();
  const int rows = static_cast<int>(moved / step);
  if (rows == 0) return;
  dragFrom_ += static_cast<float>(rows) * step;
  ScrollBy(rows);
}

void RecipeListScroll::Describe(engine::TypeBuilder<RecipeListScroll>& type) {
  type.Field("visibleRows", &RecipeListScroll::visibleRows, engine::Bounds{1, 100})
      .Field("moreAbove", &RecipeListScroll::moreAbove)
      .Field("moreBelow", &RecipeListScroll::moreBelow);
}

}  // namespace game
