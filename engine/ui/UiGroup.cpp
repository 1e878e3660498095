/*
 * Registers the group's two fields by name, plus an operation that switches press blocking.
 */
#include "engine/ui/UiGroup.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void UiGroup::Describe(TypeBuilder<UiGroup>& type) {
  type.Field("blocksRaycasts", &UiGroup::blocksRaycasts)
      .Field("alpha", &UiGroup::alpha)
      .Operation("SetBlocksRaycasts", &UiGroup::SetBlocksRaycasts);
}

}  // namespace engine
