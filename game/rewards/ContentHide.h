#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"

namespace game {

// The blanking of a reward button that found no advert to show: its content hidden and the button
// off for a moment, so the player sees the hint and not a button that seems to do nothing.
class ContentHide {
 public:
  ContentHide(engine::Handle<engine::UiButton> button,
              std::vector<engine::Handle<engine::SceneObject>> content)
      : button_(std::move(button)), content_(std::move(content)) {}

  void Blank() const;
  void Restore() const;
  // Blanks, waits that many seconds of game time, restores. It keeps its own copy, so it never
  // reaches into its owner. The owner restores the content when the routine is cut short, or the
  // button would stay blank for good.
  static engine::Routine Run(ContentHide hide, float seconds);

 private:
  engine::Handle<engine::UiButton> button_;
  std::vector<engine::Handle<engine::SceneObject>> content_;
};

}  // namespace game
