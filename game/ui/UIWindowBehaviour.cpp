#include "game/ui/UIWindowBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "game/character/AIMover.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/items/Inventory.h"
#include "game/settings/Sound.h"
#include "game/ui/DeleteButton.h"
#include "game/ui/MainCanvas.h"

namespace game {

void UIWindowBehaviour::OpenWindow() { Open(); }

void UIWindowBehaviour::OpenCraftWindow(engine::SceneObject* benchObject) {
  Bench* bench = benchObject != nullptr ? benchObject->Get<Bench>() : nullptr;
  if (bench == nullptr) {
    engine::Log::Error("'" + Object().Path() + "' was asked to open a bench window without a bench");
    return;
  }
  if (IsWindowOpen) return;
  engine::SceneObject* copy = Open();
  if (copy == nullptr) return;
  CraftBuildingPanel* panel = copy->GetInChildren<CraftBuildingPanel>();
  if (panel == nullptr) {
    engine::Log::Error("the window \"" + windowTemplate.Name() +
                       "\" has no CraftBuildingPanel to show a bench");
    return;
  }
  panel->SetWindow(bench);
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
  SetOpen(true);
  if (Sound::Instance != nullptr && windowOpenSound.IsSet()) Sound::Instance->Play(windowOpenSound);
  InventorySetLast();
  return copy;
}

void UIWindowBehaviour::CloseWindow() {
  if (!isOpenCopy_) {
    engine::Log::Error("'" + Object().Path() + "' is not an open window and cannot be closed");
    return;
  }
  isOpenCopy_ = false;
  if (openOne_ == this) openOne_ = nullptr;
  SetOpen(false);
  GetScene().Destroy(Object());
}

void UIWindowBehaviour::OnDestroyed() {
  if (!isOpenCopy_) return;
  isOpenCopy_ = false;
  if (openOne_ == this) openOne_ = nullptr;
  SetOpen(false);
}

// Called after the copy is placed, since a new window would otherwise cover these two. The bag is
// moved second and so ends above the delete button if both share a parent.
void UIWindowBehaviour::InventorySetLast() {
  if (DeleteButton::Instance != nullptr) DeleteButton::Instance->Object().SetAsLastSibling();
  if (Inventory::Instance != nullptr) Inventory::Instance->Object().SetAsLastSibling();
}

void UIWindowBehaviour::SetOpen(bool open) {
  IsWindowOpen = open;
  if (AIMover::Instance != nullptr) AIMover::Instance->MoveSwitcher(!open);
  // Shaking slots under a window would throw stacks away at a tap meant for something else.
  if (open && DeleteButton::Instance != nullptr) DeleteButton::Instance->DeleteModeOff();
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
