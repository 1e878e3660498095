#include "game/tutorial/TutorialBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/ads/ConsentWindow.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/windows/MainCanvas.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void TutorialBubble::OnFirstActivated() {
  if (!speaker_) Object().Hide();
}

namespace {

// The window open now under the main canvas, if any.
const engine::SceneObject* OpenWindow() {
  if (!UIWindowBehaviour::IsWindowOpen || MainCanvas::Instance == nullptr) return nullptr;
  const engine::SceneObject& canvas = MainCanvas::Instance->Object();
  for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
    const auto* window = canvas.Child(i).Get<UIWindowBehaviour>();
    if (window != nullptr && window->IsOpenCopy() && canvas.Child(i).IsActiveInScene())
      return &canvas.Child(i);
  }
  return nullptr;
}

bool Overlap(const engine::Box& a, const engine::Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void TutorialBubble::Update() {
  if (!frame) return;
  const bool consenting = ConsentWindow::Instance != nullptr && ConsentWindow::Instance->IsAsking();
  const bool aside = consenting || (UIWindowBehaviour::IsWindowOpen && speaker_ && !speaker_->inWindow);
  frame->Object().SetShown(!aside);
  if (aside || !speaker_ || !speaker_->inWindow) return;
  if (const engine::SceneObject* window = OpenWindow())
    if (const engine::UiRect* place = PlaceClearOf(*window)) StandAt(*place);
}

const engine::UiRect* TutorialBubble::PlaceClearOf(const engine::SceneObject& window) const {
  const auto* canvasRect = Object().Get<engine::UiRect>();
  const auto* windowRect = window.Get<engine::UiRect>();
  if (canvasRect == nullptr || windowRect == nullptr) return nullptr;
  // The window's box seen in the bubble's canvas, whose plane both canvases share.
  const engine::Box own = windowRect->LocalBox();
  const engine::Vec3 low = Object().WorldToLocal(window.LocalToWorld({own.x, own.y, 0.0f}));
  const engine::Vec3 high = Object().WorldToLocal(window.LocalToWorld({own.x + own.w, own.y + own.h, 0.0f}));
  const engine::Box covered{low.x, low.y, high.x - low.x, high.y - low.y};
  const engine::Box screen = canvasRect->LocalBox();
  std::vector<const engine::UiRect*> candidates;
  if (speaker_->place) candidates.push_back(speaker_->place.Get());
  for (const engine::Handle<engine::UiRect>& place : places)
    if (place) candidates.push_back(place.Get());
  for (const engine::UiRect* place : candidates)
    if (!Overlap(place->PlacedIn(screen), covered)) return place;
  return nullptr;
}

void TutorialBubble::StandAt(const engine::UiRect& place) {
  frame->anchorMin = place.anchorMin;
  frame->anchorMax = place.anchorMax;
  frame->pivot = place.pivot;
  frame->size = place.size;
  frame->offset = place.offset;
}

void TutorialBubble::Say(TutorialSpeech& speaker) {
  speaker_ = &speaker;
  if (typewriter) {
    typewriter->TextSetKey(speaker.textKey);
  } else if (text) {
    text->key = speaker.textKey;
    text->SetText("");
  }
  if (frame && speaker.place) StandAt(*speaker.place);
  if (okButton) okButton->SetShown(speaker.hasOk);
  Object().Show();
}

void TutorialBubble::Quiet(const TutorialSpeech& speaker) {
  if (speaker_.Get() != &speaker) return;
  speaker_ = nullptr;
  Object().Hide();
}

void TutorialBubble::Ok() {
  if (speaker_ && speaker_->hasOk) speaker_->Pass();
}

void TutorialBubble::Describe(engine::TypeBuilder<TutorialBubble>& type) {
  type.Field("text", &TutorialBubble::text)
      .Field("typewriter", &TutorialBubble::typewriter)
      .Field("frame", &TutorialBubble::frame)
      .Field("okButton", &TutorialBubble::okButton)
      .Field("places", &TutorialBubble::places)
      .Operation("Ok", &TutorialBubble::Ok);
}

}  // namespace game
