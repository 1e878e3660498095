#include "game/widgets/CluePopUp.h"

#include <utility>

#include "engine/data/TypeRegistry.h"
#include "game/settings/Sound.h"
#include "game/widgets/RectPin.h"

namespace game {

namespace {
// Where a text without a picture sits, relative to the pop-up.
constexpr engine::Vec3 kTextAlone{0.0f, 0.06f, 0.0f};
}  // namespace

void CluePopUp::OnFirstActivated() {
  SelfClosingPopUp::OnFirstActivated();
  if (appearSound.IsSet() && Sound::Instance != nullptr) Sound::Instance->Play(appearSound);
}

void CluePopUp::SetPopUp(engine::SpriteRef sprite) {
  if (sprite.IsSet()) {
    if (icon) icon->SetSprite(std::move(sprite));
    return;
  }
  if (icon) icon->SetEnabled(false);
  if (clueText) PinAtWorld(clueText->Object(), Object().LocalToWorld(kTextAlone));
}

void CluePopUp::SetTextKey(const std::string& key) {
  if (clueText && !key.empty()) clueText->key = key;
}

void CluePopUp::Describe(engine::TypeBuilder<CluePopUp>& type) {
  type.Field("clueText", &CluePopUp::clueText)
      .Field("icon", &CluePopUp::icon)
      .Field("appearSound", &CluePopUp::appearSound);
}

}  // namespace game
