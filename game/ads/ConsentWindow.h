#pragma once

#include <functional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/UiText.h"

namespace game {

// The small window that tells the player what the adverts are, once, when the player first
// reaches for an advert (a gift, Finish now, the offer banner): never unasked, over whatever the
// player was doing. Its answer is stored, so it never comes back; the advert that waited for it
// shows when the player answers.
class ConsentWindow : public engine::SingleInstance<ConsentWindow> {
 public:
  // The labels the explanation is spread over, top to bottom; a single wrapping label takes it
  // whole and breaks it at one size.
  std::vector<engine::Handle<engine::UiText>> lines;
  // Locale key of the explanation.
  std::string bodyKey = "consent.body";

  // Runs `then` now when the player has answered (or the scene has no consent window to ask
  // with); otherwise opens the window and runs it once the player answers.
  static void AfterConsent(engine::Scene& scene, std::function<void()> then);
  static bool Answered(engine::Scene& scene);

  // Bound to the window's button: stores the answer, closes the window, runs what waited.
  void Accept();
  bool IsAsking() const { return !waiting_.empty(); }
  // Shows the window whatever was answered before; `then` runs when the player answers.
  void Ask(std::function<void()> then = [] {});

  static void Describe(engine::TypeBuilder<ConsentWindow>& type);

 protected:
  void OnInstanceDestroyed() override;

 private:
  void Close();

  std::vector<std::function<void()>> waiting_;
  // Whether a window of the game was open when this one opened, so that closing this one leaves
  // the world as blocked as it found it.
  bool windowWasOpen_ = false;
};

}  // namespace game
