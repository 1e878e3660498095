#include "engine/nav/NavTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& registry) {
  registry.AddComponent<NavSurface>("NavSurface");
  registry.AddComponent<NavAgent>("NavAgent");
}

}  // namespace engine
