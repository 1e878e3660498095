#include "game/ads/ConsentWindow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"
#include "game/ads/LineSplit.h"
#include "game/items/StoredValues.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

bool ConsentWindow::Answered(engine::Scene& scene) {
  return StoredValues(scene.Prefs()).Flag(store_keys::kAdsConsent, FlagRule::ExactlyOne);
}

void ConsentWindow::AfterConsent(engine::Scene& scene, std::function<void()> then) {
  if (Answered(scene) || Instance == nullptr) {
    then();
    return;
  }
  Instance->Ask(std::move(then));
}

void ConsentWindow::Ask(std::function<void()> then) {
  // Only the first waiting caller opens the window. Saving the flag again for a second one would
  // read the true set here and leave it on after closing.
  if (waiting_.empty()) {
    windowWasOpen_ = UIWindowBehaviour::IsWindowOpen;
    UIWindowBehaviour::IsWindowOpen = true;
    const std::vector<std::string> split =
        SplitIntoLines(GetScene().GetPlatform().texts.Text(bodyKey), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (engine::UiText* label = lines[i].Get()) label->SetText(split[i]);
    Object().Show();
    Object().SetAsLastSibling();
  }
  waiting_.push_back(std::move(then));
}

void ConsentWindow::Accept() {
  GetScene().Prefs().SetInt(store_keys::kAdsConsent, 1);
  // The queue is moved out first because a callback may call Ask again, which appends to waiting_
  // and would upset the loop. The answer is already stored by then.
  const std::vector<std::function<void()>> waited = std::move(waiting_);
  waiting_.clear();
  Close();
  for (const auto& then : waited) then();
}

void ConsentWindow::Close() {
  Object().Hide();
  UIWindowBehaviour::IsWindowOpen = windowWasOpen_;
}

void ConsentWindow::OnInstanceDestroyed() {
  // Loads still waiting are dropped without being run.
  if (!waiting_.empty()) UIWindowBehaviour::IsWindowOpen = windowWasOpen_;
  waiting_.clear();
}

void ConsentWindow::Describe(engine::TypeBuilder<ConsentWindow>& type) {
  type.Field("lines", &ConsentWindow::lines)
      .Field("bodyKey", &ConsentWindow::bodyKey)
      .Operation("Accept", &ConsentWindow::Accept);
}

}  // namespace game
