#pragma once

#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"
#include "game/widgets/SelfClosingPopUp.h"

namespace game {

// The notice that items were received: their icon and, for more than one, how many.
class ItemAddPopUp : public SelfClosingPopUp {
 public:
  engine::Handle<engine::UiText> countText;
  engine::Handle<engine::UiImage> icon;

  void SetPopUp(const InventoryItem& item);

  static void Describe(engine::TypeBuilder<ItemAddPopUp>& type);
};

}  // namespace game
