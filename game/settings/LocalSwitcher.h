#pragma once

#include <string>
#include <vector>

#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/StoreKeys.h"

namespace game {

// Owns the row of languages the player can pick, applies a choice to the platform's texts (every
// keyed text on screen changes at once, windows already open included) and keeps it in the store.
// At the first activation it restores the stored choice; on a first start it takes the language
// the platform chose from the system's and stores it. The first copy stays in charge.
class LocalSwitcher : public engine::SingleInstance<LocalSwitcher, engine::SecondCopy::DestroysItself> {
 public:
  // The locale code ("en", "ru") of each language, in button order. The list may grow between
  // versions but never shrink or reorder: saves hold indices into it.
  std::vector<std::string> locales;
  // Preference key of the chosen index.
  std::string pref{store_keys::kLocale};
  // Kept while no language of `locales` has been applied.
  static constexpr int kNoLocale = 999;
  // Index into `locales` of the language shown now; kNoLocale until one is applied.
  int localeIndex = kNoLocale;

  // Shows and stores the language `index`; an index outside `locales`, or a code with no table,
  // is one error line and changes nothing.
  void SetLanguage(int index);

  static void Describe(engine::TypeBuilder<LocalSwitcher>& type);

 protected:
  // The locale tables are loaded by now (the platform loads them before any scene).
  void OnFirstActivated() override;

 private:
  // Index into `locales` of the platform's chosen locale, or kNoLocale.
  int PlatformChoice() const;
};

}  // namespace game
