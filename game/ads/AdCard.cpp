#include "game/ads/AdCard.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "game/ads/LineSplit.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {
engine::LocalAdProvider& AdCard::Provider() { return GetScene().GetPlatform().LocalAds(); }

void AdCard::OnCreated() { Provider().SetPresenter(this); }

void AdCard::OnDestroyed() {
  // Another card may have become the presenter since, and it must keep its place.
  if (Provider().Presenter() == this) Provider().SetPresenter(nullptr);
  if (page_ >= 0) UIWindowBehaviour::IsWindowOpen = windowWasOpen_;
}

void AdCard::OpenAdvert(bool rewarded) {
  rewarded_ = rewarded;
  page_ = pages.empty() ? -1 : GetScene().GetRandom().Range(0, static_cast<int>(pages.size()));
  if (page_ >= 0) {
    const AdCardPage& shown = pages[static_cast<std::size_t>(page_)];
    if (engine::UiImage* image = picture.Get()) image->SetSprite(shown.picture);
    const std::vector<std::string> split =
        SplitIntoLines(GetScene().GetPlatform().texts.Text(shown.line), lines.size());
    // SplitIntoLines returns exactly lines.size() strings, so split[i] is in range, and a label
    // left without words gets an empty text that wipes the previous page's.
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (engine::UiText* label = lines[i].Get()) label->SetText(split[i]);
  }
  windowWasOpen_ = UIWindowBehaviour::IsWindowOpen;
  UIWindowBehaviour::IsWindowOpen = true;
  Object().Show();
  Object().SetAsLastSibling();
  Update();
}

void AdCard::CloseAdvert() {
  // On a hidden card a repeated close would write an outdated windowWasOpen_ over the flag.
  if (!Object().IsShown()) return;
  page_ = -1;
  Object().Hide();
  UIWindowBehaviour::IsWindowOpen = windowWasOpen_;
}

void AdCard::Close() { Provider().CloseShown(); }

void AdCard::Update() {
  engine::UiText* label = countdown.Get();
  if (label == nullptr) return;
  // Rounding up keeps the last second visible: 4.2 shows 5, 0.3 shows 1, and the label empties
  // only at zero.
  const int seconds = static_cast<int>(std::ceil(Provider().SecondsLeft()));
  if (seconds <= 0)
    label->SetText("");
  else if (rewarded_)
    label->SetText(GetScene().GetPlatform().texts.Text(rewardInKey) + " " + std::to_string(seconds));
  else
    label->SetText(std::to_string(seconds));
}

void AdCardPage::Describe(engine::TypeBuilder<AdCardPage>& type) {
  type.Field("picture", &AdCardPage::picture).Field("line", &AdCardPage::line);
}

void AdCard::Describe(engine::TypeBuilder<AdCard>& type) {
  type.Field("pages", &AdCard::pages)
      .Field("picture", &AdCard::picture)
      .Field("lines", &AdCard::lines)
      .Field("countdown", &AdCard::countdown)
      .Field("rewardInKey", &AdCard::rewardInKey)
      .Operation("Close", &AdCard::Close);
}

}  // namespace game
