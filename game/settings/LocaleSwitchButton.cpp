/*
 * Connects a language button to the one LocalSwitcher and keeps all the buttons' images in step. A
 * click passes the index to the switcher, then raises the shared event, on which each subscribed
 * button compares its own index with `localeIndex`.
 */
#include "game/settings/LocaleSwitchButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/settings/LocalSwitcher.h"

namespace game {

void LocaleSwitchButton::OnFirstActivated() {
  buttonImage = Object().Get<engine::UiImage>();
  // Needs the image found just above; without one the call returns at once.
  CheckButtonSprite();
  OnLangSwitch.Add(this, &LocaleSwitchButton::CheckButtonSprite);
}

// The event is static and outlives the button, so the handler must go with it.
void LocaleSwitchButton::OnDestroyed() { OnLangSwitch.Remove(this, &LocaleSwitchButton::CheckButtonSprite); }

void LocaleSwitchButton::CheckButtonSprite() {
  if (!buttonImage) return;
  const bool chosen = LocalSwitcher::Instance != nullptr && LocalSwitcher::Instance->localeIndex == index;
  buttonImage->SetSprite(chosen ? choosedLangImage : unChoosedLangImage);
}

void LocaleSwitchButton::LangSwitch() {
  if (LocalSwitcher::Instance == nullptr) {
    engine::Log::Error("'" + Object().Path() +
                       "' cannot switch the language: the scene has no LocalSwitcher");
    return;
  }
  LocalSwitcher::Instance->SetLanguage(index);
  // Raised after SetLanguage, so that the handlers read the new `localeIndex`.
  OnLangSwitch.Raise();
}

void LocaleSwitchButton::Describe(engine::TypeBuilder<LocaleSwitchButton>& type) {
  // The range ends at 998, one below kNoLocale, so no button in it looks chosen before a language
  // is applied.
  type.Field("index", &LocaleSwitchButton::index, engine::Bounds{0, 998})
      .Field("choosedLangImage", &LocaleSwitchButton::choosedLangImage)
      .Field("unChoosedLangImage", &LocaleSwitchButton::unChoosedLangImage)
      .Operation("LangSwitch", &LocaleSwitchButton::LangSwitch);
}

}  // namespace game
