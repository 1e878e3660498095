#include "game/settings/SettingsRules.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/settings/LocalSwitcher.h"
#include "game/settings/LocaleSwitchButton.h"
#include "game/windows/WindowCopies.h"

namespace game {

void CheckSettingsRules(const engine::Content&, const engine::Scene& scene, engine::LoadErrors& faults) {
  const LocalSwitcher* switcher = nullptr;
  scene.Walk([&](engine::SceneObject& object) {
    if (!switcher) switcher = object.Get<LocalSwitcher>();
  });
  const std::size_t languages = switcher ? switcher->locales.size() : 0;
  const std::string offered = switcher ? switcher->Object().Path() + " offers " + std::to_string(languages) +
                                             " in LocalSwitcher.locales"
                                       : std::string("the scene has no LocalSwitcher");
  ForEachWindow(scene, [&](engine::SceneObject& window, const std::string& name) {
    const auto check = [&](const auto& self, const engine::SceneObject& object,
                           const std::string& path) -> void {
      if (const auto* button = object.Get<LocaleSwitchButton>();
          button && static_cast<std::size_t>(button->index) >= languages)
        faults.push_back({{"", path, "LocaleSwitchButton.index"},
                          "language " + std::to_string(button->index) + ", but " + offered});
      for (std::size_t i = 0; i < object.ChildCount(); ++i)
        self(self, object.Child(i), path + "/" + object.Child(i).Name());
    };
    check(check, window, name);
  });
}

}  // namespace game
