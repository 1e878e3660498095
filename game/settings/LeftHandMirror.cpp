#include "game/settings/LeftHandMirror.h"

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "game/settings/InterfaceSettings.h"

namespace game {
namespace {

void MirrorAcross(engine::UiRect& rect) {
  const float min = rect.anchorMin.x;
  rect.anchorMin.x = 1.0f - rect.anchorMax.x;
  rect.anchorMax.x = 1.0f - min;
  rect.pivot.x = 1.0f - rect.pivot.x;
  rect.offset.x = -rect.offset.x;
}

}  // namespace

void LeftHandMirror::OnFirstActivated() {
  InterfaceSettings::OnHandChange.Add(this, &LeftHandMirror::OnHandChange);
  subscribed_ = true;
  Apply(InterfaceSettings::IsLeftHanded());
}

void LeftHandMirror::OnDestroyed() {
  if (subscribed_) InterfaceSettings::OnHandChange.Remove(this, &LeftHandMirror::OnHandChange);
}

void LeftHandMirror::Apply(bool leftHanded) {
  if (leftHanded == mirrored_) return;
  mirrored_ = leftHanded;
  engine::SceneObject& object = Object();
  const engine::SceneObject* parent = object.Parent();
  const engine::LayoutGroup* row = parent != nullptr ? parent->Get<engine::LayoutGroup>() : nullptr;
  engine::UiRect* rect = object.Get<engine::UiRect>();
  // A cell of a row is placed by the row: it moves from the row's end to its start.
  if (row != nullptr && row->IsEnabled() && (rect == nullptr || !rect->ignoreLayout)) {
    if (leftHanded)
      object.SetSiblingIndex(0);
    else
      object.SetAsLastSibling();
    return;
  }
  if (rect != nullptr) MirrorAcross(*rect);
}

// Nothing to set: where the element goes follows from where it was authored.
void LeftHandMirror::Describe(engine::TypeBuilder<LeftHandMirror>&) {}

}  // namespace game
