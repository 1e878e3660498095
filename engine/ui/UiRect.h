#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// An axis-aligned box in the object's own plane: left-bottom corner and size.
struct Box {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The place of an interface element inside its parent's rect, in canvas units (the main canvas
// is made for 540 x 960 units and fits that box on any screen). Anchors are fractions of the
// parent's rect; with both anchors equal the element keeps its size, with them apart it stretches
// and `size` is added to the span. `offset` moves the pivot away from the anchors' point. Layout
// groups place their children themselves. An element moved by code (a new world position, a new
// parent keeping its world position) stays where it was put: the next layout takes the new place
// as its offset.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  // The point of the element that sits at the anchored place, as fractions of its size.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100.0f, 100.0f};
  Vec2 offset;
  // Placed by its own anchors even under a layout group, which lays out the other children as
  // if this one were not there: a marker pinned onto a row, not a cell of it.
  bool ignoreLayout = false;
  // Above 0, the element fits inside its parent's rect with this much room kept on every side,
  // canvas units: one too large for it is drawn smaller, as a whole (its object's scale), and
  // moved in from the edges, so a window shows whole on any screen. 0 (the default) leaves the
  // element as it is.
  float fitMargin = 0.0f;

  // The element's rect in its own plane (its pivot at the origin), as the last layout left it.
  Box LocalBox() const { return {-width_ * pivot.x, -height_ * pivot.y, width_, height_}; }
  float Width() const { return width_; }
  float Height() const { return height_; }

  // Places the element inside the parent's local box and sets its object's local position.
  void Arrange(const Box& parent);
  // The box the element's anchors, size and offset give it inside the parent's local box, in the
  // parent's plane, without placing anything: where it would stand.
  Box PlacedIn(const Box& parent) const;
  // Places the element with its pivot at `position` in the parent's plane, at its own size;
  // what layout groups call.
  void PlaceAt(Vec2 position);
  // For a root canvas: the rect is given whole.
  void SetBox(float width, float height);

  static void Describe(TypeBuilder<UiRect>& type);

 protected:
  // Where the object stands when made counts as laid out, so a move made before the first
  // layout (a pop-up filled in right after its copy was made) is kept too.
  void OnCreated() override;

 private:
  void SetPlaced(Vec2 position);
  // The element's anchored place, scaled and moved so that it lies inside `parent` by the margin.
  Vec2 Fitted(const Box& parent, Vec2 wanted);

  float width_ = 100.0f;
  float height_ = 100.0f;
  // Where the last layout put the object, in its parent's plane, to notice moves made by code.
  Vec2 placed_;
  bool hasPlaced_ = false;
};

}  // namespace engine
