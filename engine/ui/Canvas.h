#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/RunningList.h"

namespace engine {

// The root of an interface tree. A camera-bound canvas covers the camera's view and follows it,
// so an element's world position is where it shows in the world; a world-space canvas (pop-ups)
// sits in the world at its object's place, at `worldScale` world units per canvas unit. Canvases
// draw after the world sprites: the camera-bound ones first, then in `sortOrder`, scene order on
// ties.
class Canvas : public Component {
 public:
  bool worldSpace = false;
  // Canvas units across the camera's full height, for a camera-bound canvas. Default 960.
  float referenceHeight = 960.0f;
  // World units per canvas unit, for a world-space canvas. Default 0.0135 (the main canvas's
  // scale with a camera of size 6.5).
  float worldScale = 0.0135f;
  int sortOrder = 0;
  // A world-space canvas that belongs to the world, like a sign: it draws and takes presses under
  // the camera-bound interface, so a window or the bag row covers it. Default false (pop-ups
  // show over everything).
  bool underInterface = false;
  // A canvas inside a camera-bound one that holds a modal window (a consent, a full-screen
  // advert): it is laid out with its parent, but draws and takes presses after every other
  // canvas, pop-ups included, so nothing shows through what the player must answer first.
  // Default false.
  bool modal = false;

  // The canvas is part of another canvas's tree.
  bool IsNested() const;

  static void Describe(TypeBuilder<Canvas>& type);

 protected:
  void OnShown() final { RunningList<Canvas>::Join(*this); }
  void OnHidden() final { RunningList<Canvas>::Leave(*this); }
};

}  // namespace engine
