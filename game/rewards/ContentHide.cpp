/*
 * Hides a button's content and brings it back after a wait, with the button off before the first
 * object hides and on after the last is back.
 */
#include "game/rewards/ContentHide.h"

namespace game {

void ContentHide::Blank() const {
  if (button_) button_->SetEnabled(false);
  for (const engine::Handle<engine::SceneObject>& object : content_)
    if (object) object->Hide();
}

void ContentHide::Restore() const {
  for (const engine::Handle<engine::SceneObject>& object : content_)
    if (object) object->Show();
  if (button_) button_->SetEnabled(true);
}

engine::Routine ContentHide::Run(ContentHide hide, float seconds) {
  hide.Blank();
  co_await engine::Seconds(seconds);
  hide.Restore();
}

}  // namespace game
