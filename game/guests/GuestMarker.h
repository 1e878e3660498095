#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "game/guests/GuestSpawn.h"

namespace game {

// Tells a player far from the pier that a guest has come: while a guest arrives or waits with its
// offer out of sight, a marker stands at the edge of the free view (the screen less its
// interface bands), on the line from the view's middle towards the guest, its arrow pointing
// there, whatever the camera shows. A guest in sight, leaving or gone takes it away.
//
// It sits on an element stretched over the whole canvas, so that it keeps running while the
// marker it moves is hidden.
class GuestMarker : public engine::Component {
 public:
  // The pier's arrival spot, whose guest is followed.
  engine::Handle<GuestSpawn> spawn;
  // What is shown and moved: a child of this element.
  engine::Handle<engine::SceneObject> marker;
  // Turned to point at the guest; optional. Its picture points down when unturned.
  engine::Handle<engine::SceneObject> arrow;
  // Shows the guest's own look; optional.
  engine::Handle<engine::UiImage> icon;
  // Canvas units kept free at the left and right edges, where the marker's middle may go at most.
  // 0..1000, default 48.
  float sideMargin = 48.0f;
  // Canvas units of the top band and of the bottom band (the bag) the marker keeps out of.
  // 0..2000, defaults 130 and 190.
  float topBand = 130.0f;
  float bottomBand = 190.0f;
  // Canvas units from the free view's edge to the marker's middle, so that the marker itself
  // stays clear of the bands: about half its size. 0..1000, default 44.
  float inset = 44.0f;

  static void Describe(engine::TypeBuilder<GuestMarker>& type);

 protected:
  // After the camera has followed the cat for this frame.
  void LateUpdate() override;
};

}  // namespace game
