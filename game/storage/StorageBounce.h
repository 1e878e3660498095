#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

class StoragePanel;

// Bounces the storage slot that received items, once the redraw that follows has made its view.
class StorageBounce : public engine::Component {
 public:
  engine::Handle<StoragePanel> storagePanel;

  static void Describe(engine::TypeBuilder<StorageBounce>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OnNewItem(int slot);
  engine::Routine BounceNextFrame(int slot);

  // The panel subscribed to, kept so the handler leaves it even when the field changed.
  engine::Handle<StoragePanel> subscribed_;
};

}  // namespace game
