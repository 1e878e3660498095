#include "game/bag/AffordableLook.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/bag/Inventory.h"

namespace game {

void AffordableLook::OnFirstActivated() {
  if (!button) button = Object().Get<engine::UiButton>();
  watched_ = Inventory::Instance;
  if (watched_ != nullptr) watched_->OnItemCountChange.Add(this, &AffordableLook::Refresh);
  Refresh();
}

void AffordableLook::OnDestroyed() {
  if (watched_ != nullptr && Inventory::Instance == watched_)
    watched_->OnItemCountChange.Remove(this, &AffordableLook::Refresh);
}

void AffordableLook::SetPrice(const InventoryItem* price) {
  price_ = price != nullptr ? std::make_unique<InventoryItem>(*price) : nullptr;
  Refresh();
}

void AffordableLook::Refresh() {
  const bool short_ = price_ != nullptr && Inventory::Instance != nullptr &&
                      !Inventory::Instance->IsCanItemTake(price_->ItemData, price_->Count);
  if (button) button->greyed = short_;
  if (!costText) return;
  if (!costColorKept_) {
    costColor_ = costText->color;
    costColorKept_ = true;
  }
  costText->color = short_ ? warningColor : costColor_;
}

void AffordableLook::Describe(engine::TypeBuilder<AffordableLook>& type) {
  type.Field("button", &AffordableLook::button)
      .Field("costText", &AffordableLook::costText)
      .Field("warningColor", &AffordableLook::warningColor);
}

}  // namespace game
