/*
 * Puts outfits on and keeps the worn one in the store. Purchases and choices both arrive as events
 * at SetSkin, which stores the index only if Wear accepts it. At the start SavedSkin picks the
 * outfit and Wear applies it without writing.
 */
#include "game/skins/SkinController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/character/AnimationController.h"
#include "game/items/SaveSystem.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"

namespace game {

bool SkinController::Wear(int index) {
  // The index and its look are checked before anything changes, so a refusal leaves both the look
  // and `worn_` as they were.
  if (index < 0 || index >= static_cast<int>(animator.size()) || !animator[static_cast<std::size_t>(index)]) {
    engine::Log::Error("outfit " + std::to_string(index) + " has no look; the cat keeps its outfit");
    return false;
  }
  if (controller) controller->SetAnimator(animator[static_cast<std::size_t>(index)].Get());
  worn_ = index;
  return true;
}

void SkinController::SetSkin(int index) {
  if (Wear(index)) GetScene().Prefs().SetInt(pref, index);
}

int SkinController::SavedSkin() const {
  if (SaveSystem::Instance == nullptr) return 0;
  const int index = SaveSystem::Instance->LoadIndex(pref, static_cast<int>(animator.size()));
  // Outfit 0 needs no purchase. A stored 3 that was never bought gives an error line and 0, and
  // the key keeps its 3.
  if (index == 0 || SaveSystem::Instance->IsSkinBuyed(index)) return index;
  engine::Log::Error("key \"" + pref + "\" names outfit " + std::to_string(index) +
                     ", which was never bought; the start outfit is worn");
  return 0;
}

void SkinController::OnFirstActivated() {
  // The stored choice stays as it is until the player chooses again.
  Wear(SavedSkin());
  SkinBuyButton::OnSkinBuy.Add(this, &SkinController::SetSkin);
  SkinChooseButton::OnSkinChoose.Add(this, &SkinController::SetSkin);
}

// Mirrors the subscriptions made at activation; the static events would otherwise keep handlers of
// a destroyed controller.
void SkinController::OnDestroyed() {
  SkinBuyButton::OnSkinBuy.Remove(this, &SkinController::SetSkin);
  SkinChooseButton::OnSkinChoose.Remove(this, &SkinController::SetSkin);
}

void SkinController::Describe(engine::TypeBuilder<SkinController>& type) {
  type.Field("animator", &SkinController::animator)
      .Field("controller", &SkinController::controller)
      .Field("pref", &SkinController::pref)
      .Operation("SetSkin", &SkinController::SetSkin);
}

}  // namespace game
