#include "engine/ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.AddComponent<Canvas>("Canvas");
  registry.AddComponent<UiRect>("UiRect");
  registry.AddComponent<UiGroup>("UiGroup");
  registry.AddComponent<HorizontalLayout>("HorizontalLayout");
  registry.AddComponent<VerticalLayout>("VerticalLayout");
  registry.AddComponent<GridLayout>("GridLayout");
  registry.AddComponent<UiImage>("UiImage");
  registry.AddComponent<UiText>("UiText");
  registry.AddComponent<UiButton>("UiButton");
}

}  // namespace engine
