#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// A tap on an element that may also be dragged: a press released without a drag runs the list.
class ClickOnItem : public engine::Component, public engine::PointerHandler {
 public:
  engine::ActionList onClick;
  // The current press is still a tap: no drag began since it came down.
  bool isClick = false;

  unsigned HandledPointerKinds() const override {
    return engine::kPointerDown | engine::kPointerUp | engine::kBeginDrag | engine::kDrag;
  }
  void OnPointerDown(const engine::PointerEvent&) override { isClick = true; }
  void OnBeginDrag(const engine::PointerEvent&) override { isClick = false; }
  void OnPointerUp(const engine::PointerEvent&) override;

  static void Describe(engine::TypeBuilder<ClickOnItem>& type);
};

}  // namespace game
