#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/data/SoundClip.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/widgets/SelfClosingPopUp.h"

namespace game {

// A short hint over the world: a text, with a picture beside it when the hint has one.
class CluePopUp : public SelfClosingPopUp {
 public:
  engine::Handle<engine::UiText> clueText;
  engine::Handle<engine::UiImage> icon;
  // Played when the hint appears.
  engine::SoundClip appearSound;

  // Without a sprite the picture goes and the text takes the middle of the pop-up.
  void SetPopUp(engine::SpriteRef sprite);
  // Shows the text of another locale key instead of the authored one; an empty key keeps it.
  void SetTextKey(const std::string& key);

  static void Describe(engine::TypeBuilder<CluePopUp>& type);

 protected:
  void OnFirstActivated() override;
};

}  // namespace game
