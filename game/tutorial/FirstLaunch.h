#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/StoreKeys.h"

namespace game {

// Tells the game's first launch from the later ones, once, when the scene starts.
class FirstLaunch : public engine::Component {
 public:
  engine::ActionList OnFirstLaunch;
  engine::ActionList OnNextLaunch;
  std::string pref{store_keys::kFirstLaunch};

  static void Describe(engine::TypeBuilder<FirstLaunch>& type);

 protected:
  void OnFirstActivated() override;
};

}  // namespace game
