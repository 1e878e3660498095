#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/items/InventoryItem.h"

namespace game {

class Inventory;

// A buy button that shows whether the bag can pay its price: greyed, with the price's count in
// the warning colour, while it cannot, and as usual once it can. It follows the bag's counts, so
// gathering the last plank with the window open lights the button up. The button still takes
// presses: its owner answers a press it cannot pay with the not-enough hint.
class AffordableLook : public engine::Component {
 public:
  // The button to grey; unset: the UiButton on the same object.
  engine::Handle<engine::UiButton> button;
  // The price's count as the button shows it.
  engine::Handle<engine::UiText> costText;
  // The count's colour while the bag cannot pay: a red that reads on the light buttons.
  engine::Color warningColor{0.72f, 0.11f, 0.07f, 1.0f};

  // The price now asked; none shows the button as usual.
  void SetPrice(const InventoryItem* price);

  static void Describe(engine::TypeBuilder<AffordableLook>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void Refresh();

  std::unique_ptr<InventoryItem> price_;
  engine::Color costColor_;
  bool costColorKept_ = false;
  Inventory* watched_ = nullptr;
};

}  // namespace game
