#include "game/settings/InterfaceSettings.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/items/StoredValues.h"

namespace game {

void InterfaceSettings::OnInstanceCreated() {
  const StoredValues stored(GetScene().Prefs());
  uiScale_ = stored.Choice(store_keys::kUiScale, {100, 125, 150}, 100);
  reducedMotion_ = stored.Choice(store_keys::kReducedMotion, {0, 1}, 0) == 1;
  leftHanded_ = stored.Choice(store_keys::kLeftHanded, {0, 1}, 0) == 1;
  ApplyScale();
}

void InterfaceSettings::NextUiScale() {
  const auto at = std::find(std::begin(kSizes), std::end(kSizes), uiScale_);
  const auto next = at == std::end(kSizes) || at + 1 == std::end(kSizes) ? std::begin(kSizes) : at + 1;
  SetUiScale(*next);
}

void InterfaceSettings::SetUiScale(int percent) {
  if (std::find(std::begin(kSizes), std::end(kSizes), percent) == std::end(kSizes)) return;
  uiScale_ = percent;
  GetScene().Prefs().SetInt(store_keys::kUiScale, percent);
  ApplyScale();
}

void InterfaceSettings::SetReducedMotion(bool on) {
  reducedMotion_ = on;
  GetScene().Prefs().SetInt(store_keys::kReducedMotion, on ? 1 : 0);
}

void InterfaceSettings::SetLeftHanded(bool on) {
  leftHanded_ = on;
  GetScene().Prefs().SetInt(store_keys::kLeftHanded, on ? 1 : 0);
  OnHandChange.Raise(on);
}

void InterfaceSettings::ApplyScale() { GetScene().GetPlatform().interfaceScale = uiScale_ / 100.0f; }

void InterfaceSettings::Describe(engine::TypeBuilder<InterfaceSettings>& type) {
  type.Operation("NextUiScale", &InterfaceSettings::NextUiScale);
}

}  // namespace game
