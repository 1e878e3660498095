#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneStatic.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"

namespace game {

// One language button of the settings: switches to its language and shows, through its own
// image, whether that language is the one shown now.
class LocaleSwitchButton : public engine::Component {
 public:
  // Index of its language in LocalSwitcher.locales.
  int index = 0;
  engine::SpriteRef choosedLangImage;
  engine::SpriteRef unChoosedLangImage;
  // The image on the button's own object, found at the first activation.
  engine::Handle<engine::UiImage> buttonImage;

  // Raised after the player switched the language; every language button updates its image.
  static inline engine::SceneEvent<> OnLangSwitch;

  // Bound to the button's click.
  void LangSwitch();
  void CheckButtonSprite();

  static void Describe(engine::TypeBuilder<LocaleSwitchButton>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;
};

}  // namespace game
