#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"

namespace engine {

void HorizontalLayout::Arrange(const Box& own, const std::vector<UiRect*>& children) const {
  float total = 0.0f;
  for (const UiRect* child : children) total += child->size.x;
  // The empty case is separate because size() - 1 would wrap around on an unsigned zero.
  total += spacing.x * static_cast<float>(children.empty() ? 0 : children.size() - 1);
  float x = own.x + own.w * 0.5f - total * 0.5f;
  const float middle = own.y + own.h * 0.5f;
  for (UiRect* child : children) {
    // A pivot.y of 0.5 lands on the middle line; other pivots shift so that the child's box stays
    // centred.
    child->PlaceAt({x + child->size.x * child->pivot.x, middle + (child->pivot.y - 0.5f) * child->size.y});
    x += child->size.x + spacing.x;
  }
}

void VerticalLayout::Arrange(const Box& own, const std::vector<UiRect*>& children) const {
  float y = own.y + own.h - padding;
  const float centre = own.x + own.w * 0.5f;
  for (UiRect* child : children) {
    child->PlaceAt(
        {centre + (child->pivot.x - 0.5f) * child->size.x, y - child->size.y * (1.0f - child->pivot.y)});
    y -= child->size.y + spacing.y;
  }
}

void GridLayout::Arrange(const Box& own, const std::vector<UiRect*>& children) const {
  const int count = static_cast<int>(children.size());
  int perRow = std::max(1, columns);
  if (balanced && count > 0) {
    const int rows = (count + perRow - 1) / perRow;
    perRow = (count + rows - 1) / rows;
  }
  const float top = own.y + own.h - padding;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int row = static_cast<int>(i) / perRow;
    const int column = static_cast<int>(i) % perRow;
    const int inThisRow = std::min<int>(perRow, count - row * perRow);
    const float rowWidth = cellSize.x * inThisRow + spacing.x * (inThisRow - 1);
    const float left = own.x + own.w * 0.5f - rowWidth * 0.5f;
    UiRect* child = children[i];
    child->size = cellSize;
    child->PlaceAt({left + column * (cellSize.x + spacing.x) + cellSize.x * child->pivot.x,
                    top - row * (cellSize.y + spacing.y) - cellSize.y * (1.0f - child->pivot.y)});
  }
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding, Bounds{0, 10000})
      .Field("spacing", &LayoutGroup::spacing, Bounds{-10000, 10000});
}

void HorizontalLayout::Describe(TypeBuilder<HorizontalLayout>& type) { type.Base<LayoutGroup>(); }

void VerticalLayout::Describe(TypeBuilder<VerticalLayout>& type) { type.Base<LayoutGroup>(); }

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize, Bounds{1, 10000})
      .Field("columns", &GridLayout::columns, Bounds{1, 100})
      .Field("balanced", &GridLayout::balanced);
}

}  // namespace engine
