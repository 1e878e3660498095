/*
 * Registers the button's click list and usable flag as fields, and its setter and click as
 * operations, by name.
 */
#include "engine/ui/UiButton.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void UiButton::Describe(TypeBuilder<UiButton>& type) {
  type.Field("onClick", &UiButton::onClick)
      .Field("interactable", &UiButton::interactable)
      .Operation("SetInteractable", &UiButton::SetInteractable)
      .Operation("Click", &UiButton::Click);
}

}  // namespace engine
