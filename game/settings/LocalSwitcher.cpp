/*
 * Keeps three things in step: the locale table the platform shows, the language index in the
 * preference store and `localeIndex`. Two kinds of index meet here: the store and the buttons use
 * positions in `locales`, the platform uses positions among its tables, and IndexOf turns a code
 * into the latter. The first activation picks between the stored index and the platform's own
 * selection; later choices come in through SetLanguage.
 */
#include "game/settings/LocalSwitcher.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/items/StoredValues.h"

namespace game {

void LocalSwitcher::OnFirstActivated() {
  const engine::Localization& texts = GetScene().GetPlatform().texts;
  for (const std::string& code : locales)
    if (texts.IndexOf(code) < 0)
      engine::Log::Error("'" + Object().Path() + "': LocalSwitcher.locales names \"" + code +
                         "\", which has no locale table");
  const engine::PrefsStore& prefs = GetScene().Prefs();
  if (!prefs.HasKey(pref)) {
    // With no match nothing is stored, so the next start asks the platform again.
    if (const int choice = PlatformChoice(); choice != kNoLocale) SetLanguage(choice);
    return;
  }
  const std::optional<int> stored = StoredValues(prefs).Int(pref);
  // With two languages 0 and 1 pass, while 2 or -1 falls through to the error line.
  if (stored && *stored >= 0 && *stored < static_cast<int>(locales.size())) {
    SetLanguage(*stored);
    return;
  }
  // Kept as it is: a newer version may know more languages, and the player's choice is theirs.
  if (stored)
    engine::Log::Error("stored key \"" + pref + "\" holds the language " + std::to_string(*stored) +
                       ", outside the " + std::to_string(locales.size()) +
                       " languages; the system's language is shown");
  // Set directly because SetLanguage would overwrite the stored key; the platform already shows
  // this locale, so no Select is needed.
  localeIndex = PlatformChoice();
}

int LocalSwitcher::PlatformChoice() const {
  const engine::Localization& texts = GetScene().GetPlatform().texts;
  // The test for `at >= 0` keeps a code without a table from ever counting as the selected one.
  for (std::size_t i = 0; i < locales.size(); ++i)
    if (const int at = texts.IndexOf(locales[i]); at >= 0 && at == texts.Selected())
      return static_cast<int>(i);
  return kNoLocale;
}

void LocalSwitcher::SetLanguage(int index) {
  engine::Localization& texts = GetScene().GetPlatform().texts;
  // An index outside the list and a code without a table both end as a negative number, so one
  // check covers them.
  const int table = index >= 0 && index < static_cast<int>(locales.size())
                        ? texts.IndexOf(locales[static_cast<std::size_t>(index)])
                        : -1;
  if (table < 0) {
    engine::Log::Error("'" + Object().Path() + "': no language " + std::to_string(index) + " to switch to (" +
                       std::to_string(locales.size()) + " in LocalSwitcher.locales)");
    return;
  }
  texts.Select(table);
  GetScene().Prefs().SetInt(pref, index);
  localeIndex = index;
}

void LocalSwitcher::Describe(engine::TypeBuilder<LocalSwitcher>& type) {
  type.Field("locales", &LocalSwitcher::locales)
      .Field("pref", &LocalSwitcher::pref)
      .Operation("SetLanguage", &LocalSwitcher::SetLanguage);
}

}  // namespace game
