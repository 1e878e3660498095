#pragma once

#include "engine/core/SceneStatic.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// The player's interface settings: the interface size (100, 125 or 150 percent), reduced motion
// and the left-handed layout. Each is read from the store once, when the scene is made (before
// any element is first activated, so each starts on the player's side), and kept here, so a bad stored value
// is one error line (it reads as the default); a change is stored and applied at once. Without an instance (a
// test scene) the interface is as authored.
class InterfaceSettings : public engine::SingleInstance<InterfaceSettings> {
 public:
  static constexpr int kSizes[] = {100, 125, 150};
  // Raised with the new choice when the player switches the left-handed layout.
  static inline engine::SceneEvent<bool> OnHandChange;

  // Whether texts, bounces, slides, puffs and the camera skip their motion and show their end at
  // once.
  static bool ReducesMotion() { return Instance != nullptr && Instance->reducedMotion_; }
  static bool IsLeftHanded() { return Instance != nullptr && Instance->leftHanded_; }

  int UiScale() const { return uiScale_; }
  // The next size after the one in use, back to 100 after 150.
  void NextUiScale();
  void SetUiScale(int percent);
  void SetReducedMotion(bool on);
  void SetLeftHanded(bool on);

  static void Describe(engine::TypeBuilder<InterfaceSettings>& type);

 protected:
  void OnInstanceCreated() override;

 private:
  void ApplyScale();

  int uiScale_ = 100;
  bool reducedMotion_ = false;
  bool leftHanded_ = false;
};

}  // namespace game
