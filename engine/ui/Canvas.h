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
  // The size the interface is made for, canvas units (default 540 x 960, a 9:16 phone). A
  // camera-bound canvas is scaled so that this box fits the screen whole, by the smaller of the
  // two ratios, and then covers the screen: the longer side gets the extra room.
  float referenceWidth = 540.0f;
  float referenceHeight = 960.0f;
  // The player's interface size, multiplying that scale (1 is the made size). 0.5 to 3.
  float scaleFactor = 1.0f;
  // The narrowest the canvas may get, canvas units: a scale factor that would leave less room
  // across is cut back to fit it, so a larger interface never pushes the bands into each other.
  // 0 (the default) sets no bound.
  float minimumWidth = 0.0f;
  // The bands of the screen the interface covers, canvas units from the top and from the bottom
  // edge; layout hands them to the main camera so that the world's playable part is framed in
  // the rest (`Camera::VisibleWorld`). Default 0.
  float coverTop = 0.0f;
  float coverBottom = 0.0f;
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

  // Screen pixels per canvas unit of a camera-bound canvas on a screen of this size, the player's
  // interface size (1 for 100%) taken in before the canvas's least width bounds it; 0 for an empty
  // screen.
  float PixelsPerUnit(int screenWidth, int screenHeight, float interfaceScale = 1.0f) const;

  static void Describe(TypeBuilder<Canvas>& type);

 protected:
  void OnShown() final { RunningList<Canvas>::Join(*this); }
  void OnHidden() final { RunningList<Canvas>::Leave(*this); }
};

}  // namespace engine
