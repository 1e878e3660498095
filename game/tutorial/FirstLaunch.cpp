#include "game/tutorial/FirstLaunch.h"

#include "engine/data/TypeRegistry.h"
#include "game/items/SaveSystem.h"

namespace game {

namespace {
// What a first launch leaves under the key; any value above 0 reads as "launched before".
constexpr int kLaunchedMark = 10;
}  // namespace

void FirstLaunch::OnFirstActivated() {
  SaveSystem* save = SaveSystem::Instance;
  if (save == nullptr) return;
  if (save->Load(pref) > 0) {
    OnNextLaunch.Invoke();
    return;
  }
  OnFirstLaunch.Invoke();
  save->Save(pref, kLaunchedMark);
}

void FirstLaunch::Describe(engine::TypeBuilder<FirstLaunch>& type) {
  type.Field("OnFirstLaunch", &FirstLaunch::OnFirstLaunch)
      .Field("OnNextLaunch", &FirstLaunch::OnNextLaunch)
      .Field("pref", &FirstLaunch::pref);
}

}  // namespace game
