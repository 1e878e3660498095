#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/SpriteRef.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

// One advert the game shows for itself: a picture from the game's art and a line promoting a
// place, a recipe or an outfit.
struct AdCardPage {
  engine::SpriteRef picture;
  // Locale key of the line.
  std::string line;

  static void Describe(engine::TypeBuilder<AdCardPage>& type);
};

// The full-screen card of the local advert provider. It stays hidden until an advert is shown,
// then shows a page at random with the countdown; its close button ends the view, which earns
// the reward only once the countdown has run out.
class AdCard : public engine::Component, public engine::AdPresenter {
 public:
  // The pages one is drawn from for each advert; at least one.
  std::vector<AdCardPage> pages;
  engine::Handle<engine::UiImage> picture;
  // The labels the page's line is spread over, top to bottom, since a label draws one line.
  std::vector<engine::Handle<engine::UiText>> lines;
  // "Reward in N" while a rewarded advert counts down, the bare seconds for any other.
  engine::Handle<engine::UiText> countdown;
  // Locale key of the words before the seconds of a rewarded advert.
  std::string rewardInKey = "ad.reward_in";

  // Bound to the close button: ends the view now.
  void Close();
  // The page on screen, -1 while hidden.
  int PageShown() const { return page_; }

  void OpenAdvert(bool rewarded) override;
  void CloseAdvert() override;

  static void Describe(engine::TypeBuilder<AdCard>& type);

 protected:
  // The card is hidden in the scene, so it offers itself to the provider as soon as it exists.
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  engine::LocalAdProvider& Provider();

  int page_ = -1;
  bool rewarded_ = false;
  // Whether a window of the game was open when the card opened, so that closing the card
  // leaves the world as blocked as it found it.
  bool windowWasOpen_ = false;
};

}  // namespace game
