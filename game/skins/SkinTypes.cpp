#include "game/skins/SkinTypes.h"

#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinController.h"

namespace game {

void RegisterSkinTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<SkinController>("SkinController");
  registry.AddComponent<SkinChooseButton>("SkinChooseButton");
  registry.AddComponent<SkinBuyButton>("SkinBuyButton");
}

}  // namespace game
