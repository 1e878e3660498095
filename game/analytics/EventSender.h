#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Lets scene action lists report an event by name (the binding's text argument) without code:
// the first launch, each tutorial step's first pass, each island bought, each house level.
class EventSender : public engine::Component {
 public:
  // Forwards to Analytics; without one in the scene, one error line naming this object.
  void SendEvent(const std::string& eventName);

  static void Describe(engine::TypeBuilder<EventSender>& type);
};

}  // namespace game
