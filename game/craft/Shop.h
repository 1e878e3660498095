#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/SoundClip.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

// The production boost: for a set time every bench works twice as fast, while a bar and a
// countdown show the time left. Boosts are not saved, so a restart ends one.
class Shop : public engine::Component {
 public:
  // Holds the bar and the countdown; shown only while a boost runs.
  engine::Handle<engine::SceneObject> barParent;
  // Time left, as its fill.
  engine::Handle<engine::UiImage> bar;
  // Time left, as minutes and seconds.
  engine::Handle<engine::UiText> timerText;
  // Length of one boost, whole seconds of game time. Default 180.
  int increaseProductionTime = 180;
  // Played when a boost starts; unset plays nothing.
  engine::SoundClip boostSound;

  // Starts a boost. One that runs already starts over with the full length, as one countdown.
  void StartIncProduce();
  bool IsBoosting() const { return boosting_; }

  static void Describe(engine::TypeBuilder<Shop>& type);

 protected:
  // The countdown has ended with the object; so does the boost, or it would run for ever.
  void OnHidden() override;

 private:
  engine::Routine TimerStart();
  void EndBoost();

  engine::RoutineHandle timer_;
  bool boosting_ = false;
};

}  // namespace game
