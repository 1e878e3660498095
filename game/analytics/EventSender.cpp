/*
 * Passes a named event from scene data to the scene's Analytics: Describe registers SendEvent as
 * an operation, and SendEvent looks the instance up on each call, so it keeps no reference.
 */
#include "game/analytics/EventSender.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/analytics/Analytics.h"

namespace game {

void EventSender::SendEvent(const std::string& eventName) {
  if (Analytics::Instance == nullptr) {
    engine::Log::Error("'" + Object().Path() + "' cannot send the event " + eventName +
                       ": the scene has no Analytics");
    return;
  }
  Analytics::Instance->LogEvent(eventName);
}

void EventSender::Describe(engine::TypeBuilder<EventSender>& type) {
  type.Operation("SendEvent", &EventSender::SendEvent);
}

}  // namespace game
