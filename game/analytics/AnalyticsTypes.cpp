#include "game/analytics/AnalyticsTypes.h"

#include "game/analytics/Analytics.h"
#include "game/analytics/EventSender.h"

namespace game {

void RegisterAnalyticsTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<Analytics>("Analytics");
  registry.AddComponent<EventSender>("EventSender");
}

}  // namespace game
