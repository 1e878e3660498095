#include "game/widgets/ItemAddPopUp.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "game/items/ItemData.h"

namespace game {

void ItemAddPopUp::SetPopUp(const InventoryItem& item) {
  if (icon) icon->SetSprite(item.ItemData ? item.ItemData->Sprite : engine::SpriteRef{});
  if (countText) countText->SetText(item.Count < 2 ? std::string() : std::to_string(item.Count));
}

void ItemAddPopUp::Describe(engine::TypeBuilder<ItemAddPopUp>& type) {
  type.Field("countText", &ItemAddPopUp::countText).Field("icon", &ItemAddPopUp::icon);
}

}  // namespace game
