#include "game/tutorial/TutorialBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void TutorialBubble::OnFirstActivated() {
  // A speech may already have spoken before this activation; hiding regardless would lose its
  // words.
  if (!speaker_) Object().Hide();
}

void TutorialBubble::Update() {
  if (!frame) return;
  const bool aside = UIWindowBehaviour::IsWindowOpen && speaker_ && !speaker_->inWindow;
  frame->Object().SetShown(!aside);
}

void TutorialBubble::Say(TutorialSpeech& speaker) {
  speaker_ = &speaker;
  if (typewriter) {
    typewriter->TextSetKey(speaker.textKey);
  } else if (text) {
    text->key = speaker.textKey;
    text->SetText("");
  }
  if (frame && speaker.place) {
    const engine::UiRect& place = *speaker.place;
    frame->anchorMin = place.anchorMin;
    frame->anchorMax = place.anchorMax;
    frame->pivot = place.pivot;
    frame->size = place.size;
    frame->offset = place.offset;
  }
  if (okButton) okButton->SetShown(speaker.hasOk);
  Object().Show();
}

void TutorialBubble::Quiet(const TutorialSpeech& speaker) {
  if (speaker_.Get() != &speaker) return;
  speaker_ = nullptr;
  Object().Hide();
}

void TutorialBubble::Ok() {
  // hasOk is tested again because Ok is also an operation the scene can call, whether or not the
  // button is shown.
  if (speaker_ && speaker_->hasOk) speaker_->Pass();
}

void TutorialBubble::Describe(engine::TypeBuilder<TutorialBubble>& type) {
  type.Field("text", &TutorialBubble::text)
      .Field("typewriter", &TutorialBubble::typewriter)
      .Field("frame", &TutorialBubble::frame)
      .Field("okButton", &TutorialBubble::okButton)
      .Operation("Ok", &TutorialBubble::Ok);
}

}  // namespace game
