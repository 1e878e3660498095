#include "game/windows/UIWindowBehaviour.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/windows/MainCanvas.h"
#include "game/windows/WindowSubject.h"

namespace game {

namespace {
// The component on `object` that can fill a window, if any.
WindowSubject* SubjectOn(const engine::SceneObject& object) {
  for (std::size_t k = 0; k < object.ComponentCount(); ++k) {
    engine::Component& component = object.ComponentAt(k);
    if (component.IsDestroyed()) continue;
    if (auto* subject = dynamic_cast<WindowSubject*>(&component)) return subject;
  }
  return nullptr;
}
}  // namespace

void UIWindowBehaviour::OpenWindow() { Open(); }

void UIWindowBehaviour::OpenCraftWindow(engine::SceneObject* subject) {
  WindowSubject* shown = subject != nullptr ? SubjectOn(*subject) : nullptr;
  if (shown == nullptr) {
    engine::Log::Error("'" + Object().Path() + "' was asked to open a window for " +
                       (subject != nullptr ? "'" + subject->Path() + "', which has nothing to show in one"
                                           : std::string("no object")));
    return;
  }
  if (IsWindowOpen) return;
  if (engine::SceneObject* copy = Open()) shown->ShowIn(*copy);
}

engine::SceneObject* UIWindowBehaviour::Open() {
  if (IsWindowOpen) return nullptr;
  if (!windowTemplate.IsSet()) {
    engine::Log::Error("the window behaviour on '" + Object().Path() + "' has no window template to open");
    return nullptr;
  }
  MainCanvas* canvas = GetScene().FindFirstActive<MainCanvas>();
  if (canvas == nullptr) {
    engine::Log::Error("no MainCanvas in the scene: the window \"" + windowTemplate.Name() +
                       "\" cannot open");
    return nullptr;
  }
  engine::SceneObject* copy = windowTemplate.Instantiate(canvas->Object());
  if (copy == nullptr) return nullptr;
  // A template without its own window behaviour could only be closed by destroying it.
  UIWindowBehaviour* window = copy->Get<UIWindowBehaviour>();
  if (window == nullptr) window = &copy->Add<UIWindowBehaviour>();
  window->isOpenCopy_ = true;
  openOne_ = window;
  IsWindowOpen = true;
  OnWindowOpened.Raise(*this);
  return copy;
}

void UIWindowBehaviour::CloseWindow() {
  if (!isOpenCopy_) {
    engine::Log::Error("'" + Object().Path() + "' is not an open window and cannot be closed");
    return;
  }
  isOpenCopy_ = false;
  SetClosed();
  GetScene().Destroy(Object());
}

void UIWindowBehaviour::OnDestroyed() {
  if (!isOpenCopy_) return;
  isOpenCopy_ = false;
  SetClosed();
}

void UIWindowBehaviour::SetClosed() {
  // One window at a time: whichever closes, none is open now.
  openOne_ = nullptr;
  IsWindowOpen = false;
  OnWindowClosed.Raise();
}

void UIWindowBehaviour::Describe(engine::TypeBuilder<UIWindowBehaviour>& type) {
  type.Field("windowTemplate", &UIWindowBehaviour::windowTemplate)
      .Field("windowOpenSound", &UIWindowBehaviour::windowOpenSound)
      .Field("mainButton", &UIWindowBehaviour::mainButton)
      .Operation("OpenWindow", &UIWindowBehaviour::OpenWindow)
      .Operation("OpenCraftWindow", &UIWindowBehaviour::OpenCraftWindow)
      .Operation("CloseWindow", &UIWindowBehaviour::CloseWindow);
}

}  // namespace game
