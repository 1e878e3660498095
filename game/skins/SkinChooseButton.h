#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Puts an outfit on. Offered only for the start outfit and for outfits bought: it hides itself
// otherwise, and shows itself once its outfit is bought while the window is open.
class SkinChooseButton : public engine::Component {
 public:
  int skinIndex = 0;
  // Worn without buying.
  bool isStartSkin = false;
  // The player chose outfit `index`.
  static inline engine::Event<int> OnSkinChoose;

  void SkinChoose();

  static void Describe(engine::TypeBuilder<SkinChooseButton>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OnBought(int index);
};

}  // namespace game
