#include "game/guests/GuestMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/UiRect.h"
#include "game/guests/Guest.h"

namespace game {

void GuestMarker::LateUpdate() {
  if (!marker) return;
  const Guest* guest = spawn ? spawn->currentGuest.Get() : nullptr;
  const auto* rect = Object().Get<engine::UiRect>();
  if (guest == nullptr || !guest->Object().IsActiveInScene() ||
      guest->CurrentState() == Guest::State::Leaving || rect == nullptr) {
    marker->Hide();
    return;
  }
  const engine::Box screen = rect->LocalBox();
  const engine::Box view{screen.x + sideMargin, screen.y + bottomBand, screen.w - 2.0f * sideMargin,
                         screen.h - topBand - bottomBand};
  const engine::Vec3 at = Object().WorldToLocal(guest->Object().WorldPosition());
  if (view.w <= 0.0f || view.h <= 0.0f || view.Contains({at.x, at.y})) {
    marker->Hide();
    return;
  }
  // From the view's middle towards the guest, as far as the marker may go.
  const engine::Vec2 middle{view.x + view.w * 0.5f, view.y + view.h * 0.5f};
  const engine::Vec2 towards{at.x - middle.x, at.y - middle.y};
  const float halfW = std::max(0.0f, view.w * 0.5f - inset);
  const float halfH = std::max(0.0f, view.h * 0.5f - inset);
  const float reach = std::min(towards.x != 0.0f ? halfW / std::fabs(towards.x) : 1e9f,
                               towards.y != 0.0f ? halfH / std::fabs(towards.y) : 1e9f);
  const engine::Vec3 edge{middle.x + towards.x * reach, middle.y + towards.y * reach, 0.0f};
  marker->Show();
  marker->SetWorldPosition(Object().LocalToWorld(edge));
  if (arrow) arrow->SetLocalRotation(std::atan2(towards.y, towards.x) * 180.0f / 3.14159265f + 90.0f);
  if (icon)
    if (const auto* look = guest->Object().GetInChildren<engine::SpriteView>()) icon->SetSprite(look->sprite);
}

void GuestMarker::Describe(engine::TypeBuilder<GuestMarker>& type) {
  type.Field("spawn", &GuestMarker::spawn)
      .Field("marker", &GuestMarker::marker)
      .Field("arrow", &GuestMarker::arrow)
      .Field("icon", &GuestMarker::icon)
      .Field("sideMargin", &GuestMarker::sideMargin, engine::Bounds{0, 1000})
      .Field("topBand", &GuestMarker::topBand, engine::Bounds{0, 2000})
      .Field("bottomBand", &GuestMarker::bottomBand, engine::Bounds{0, 2000})
      .Field("inset", &GuestMarker::inset, engine::Bounds{0, 1000});
}

}  // namespace game
