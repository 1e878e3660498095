#pragma once

#include "engine/core/Component.h"

namespace game {

// A notice that shows for a while and then goes away by itself.
class SelfClosingPopUp : public engine::Component {
 public:
  // Seconds from the pop-up's first frame until it is destroyed.
  static constexpr float kLifetime = 2.0f;

 protected:
  void OnFirstActivated() override;
};

}  // namespace game
