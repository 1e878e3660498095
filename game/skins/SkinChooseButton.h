#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiButton.h"

namespace game {

class SkinController;

// Puts an outfit on. Offered only for the start outfit and for outfits bought: it hides itself
// otherwise, and shows itself once its outfit is bought while the window is open. The button of
// the outfit worn is greyed, so the list tells which one the cat has on.
class SkinChooseButton : public engine::Component {
 public:
  int skinIndex = 0;
  // Worn without buying.
  bool isStartSkin = false;
  // Greyed while its outfit is worn; may be unset.
  engine::Handle<engine::UiButton> button;
  // The player chose outfit `index`.
  static inline engine::SceneEvent<int> OnSkinChoose;

  void SkinChoose();

  static void Describe(engine::TypeBuilder<SkinChooseButton>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  void OnBought(int index);
  void ShowWorn(int);

  engine::Handle<SkinController> skins_;
};

}  // namespace game
