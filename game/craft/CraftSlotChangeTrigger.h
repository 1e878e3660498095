#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/craft/Bench.h"

namespace game {

// Turns one bench's item changes into a bounce of the window cells that show the item.
class CraftSlotChangeTrigger : public engine::Component {
 public:
  engine::Handle<Bench> bench;

  // The cells of this item should bounce.
  static inline engine::SceneEvent<const ItemData*> OnCraftButtonBounce;

  static void Describe(engine::TypeBuilder<CraftSlotChangeTrigger>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void BounceAnimation(const ItemData* itemData);
  // The bench tells before its window rebuilds the cells; a frame later the new cells listen.
  engine::Routine BounceAnimationTimer(const ItemData* itemData);

  // The bench subscribed to, so that the handler leaves that one even if the field changed.
  engine::Handle<Bench> subscribed_;
};

}  // namespace game
