#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class RecipeUI;

// Keeps a bench's recipe list inside its window: of the rows the bench offers (those showing a
// recipe), `visibleRows` show at a time, in sibling order, and a drag up or down the list brings
// the next or the earlier ones in, a row per row's height dragged. The list opens at its top.
class RecipeListScroll : public engine::Component, public engine::PointerHandler {
 public:
  // Rows shown at once, as many as the window has room for. 1..100, default 5.
  int visibleRows = 5;
  // Shown while rows are out of view above or below, so the player sees there is more; optional.
  engine::Handle<engine::SceneObject> moreAbove;
  engine::Handle<engine::SceneObject> moreBelow;

  // Scrolls the least that brings `row` into view (the guide's paw points at it).
  void ScrollTo(const RecipeUI& row);
  // The first offered row in view, counted from the top of the list.
  int FirstShown() const { return first_; }

  unsigned HandledPointerKinds() const override { return engine::kBeginDrag | engine::kDrag; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  static void Describe(engine::TypeBuilder<RecipeListScroll>& type);

 protected:
  // Every opening of the list starts at its top.
  void OnShown() override;

 private:
  std::vector<RecipeUI*> OfferedRows() const;
  void ScrollBy(int rows);
  void ShowRange();
  // Canvas units a drag must go to move the list by one row: a row's height and the gap.
  float RowStep() const;

  int first_ = 0;
  // Where, in the list's own units, the drag last moved the list.
  float dragFrom_ = 0.0f;
};

}  // namespace game
