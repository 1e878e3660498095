#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Places the children of its element itself, in sibling order, so that views appended under a
// panel show in the order they were made. Hidden children take no room.
class LayoutGroup : public Component {
 public:
  // Room kept free inside the element's edges, canvas units. Default 0.
  float padding = 0.0f;
  // Gap between neighbours, canvas units (x across, y down). Default 0.
  Vec2 spacing;

  virtual void Arrange(const Box& own, const std::vector<UiRect*>& children) const = 0;

  static void Describe(TypeBuilder<LayoutGroup>& type);
};

// A row, centred in the element.
class HorizontalLayout : public LayoutGroup {
 public:
  void Arrange(const Box& own, const std::vector<UiRect*>& children) const override;
  static void Describe(TypeBuilder<HorizontalLayout>& type);
};

// A column from the top, centred across.
class VerticalLayout : public LayoutGroup {
 public:
  void Arrange(const Box& own, const std::vector<UiRect*>& children) const override;
  static void Describe(TypeBuilder<VerticalLayout>& type);
};

// Rows of equal cells from the top, each row centred; children take the cell size.
class GridLayout : public LayoutGroup {
 public:
  // Size of every cell, canvas units. Default 100 x 100.
  Vec2 cellSize{100.0f, 100.0f};
  // Cells per row, at least 1. Default 4.
  int columns = 4;
  // Spreads the cells evenly over the rows they need, `columns` at most a row (8 cells in rows
  // of 7 show as two rows of 4), so no row is left with a lone cell. Default false.
  bool balanced = false;

  void Arrange(const Box& own, const std::vector<UiRect*>& children) const override;
  static void Describe(TypeBuilder<GridLayout>& type);
};

}  // namespace engine
