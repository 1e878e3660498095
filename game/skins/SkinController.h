#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/StoreKeys.h"

namespace game {

class AnimationController;

// Puts the chosen outfit on the cat and remembers it. Outfit 0 is the one every player starts
// with; a stored choice that is out of range or was never bought shows it.
class SkinController : public engine::Component {
 public:
  // The animation player of each outfit's look, by outfit number.
  std::vector<engine::Handle<engine::AnimationPlayer>> animator;
  engine::Handle<AnimationController> controller;
  // The store key of the worn outfit.
  std::string pref = std::string(store_keys::kChosenSkin);

  // Wears outfit `index` and stores it; an index without a look does nothing.
  void SetSkin(int index);
  // The outfit the store names, if it may be worn; else 0.
  int SavedSkin() const;
  int Worn() const { return worn_; }

  static void Describe(engine::TypeBuilder<SkinController>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  bool Wear(int index);

  int worn_ = 0;
};

}  // namespace game
