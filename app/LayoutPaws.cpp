#include "app/LayoutPaws.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "app/LayoutScreen.h"
#include "app/ScreenCover.h"
#include "engine/core/ActionList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/craft/Bench.h"
#include "game/food/EnergyPanelOpen.h"
#include "game/interact/Interactable.h"
#include "game/interact/TakedInteractable.h"
#include "game/tasks/TaskPanel.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TaskAwait.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/widgets/InventoryItemUI.h"
#include "game/world/IslandOpen.h"

namespace app {
namespace {

// The step a paw belongs to: the nearest step trigger on it or above it.
const game::TuttorialStepTrigger* StepOf(const engine::SceneObject& paw) {
  for (const engine::SceneObject* at = &paw; at != nullptr; at = at->Parent())
    if (const auto* trigger = at->Get<game::TuttorialStepTrigger>()) return trigger;
  return nullptr;
}

std::vector<const game::TaskAwait*> WaitsForTasks(engine::Scene& scene) {
  std::vector<const game::TaskAwait*> found;
  scene.Walk([&found](engine::SceneObject& object) {
    if (const auto* await = object.Get<game::TaskAwait>()) found.push_back(await);
  });
  return found;
}

// Whether the object's own actions (what a tap on it, its opening or its outcome runs) call into
// the step: the step's trigger or another component of the step's object.
bool MovesStepOn(const engine::SceneObject& object, int step) {
  if (const auto* interactable = object.Get<game::Interactable>())
    if (CallsIntoStep(interactable->onInteractEvent, step)) return true;
  if (const auto* building = object.Get<game::Building>())
    if (CallsIntoStep(building->onInteract, step)) return true;
  if (const auto* island = object.Get<game::IslandOpen>())
    if (CallsIntoStep(island->onOpenIsland, step)) return true;
  if (const auto* tasks = object.Get<game::TaskPanel>())
    if (CallsIntoStep(tasks->onTaskComplete, step)) return true;
  if (const auto* opener = object.Get<game::EnergyPanelOpen>())
    if (CallsIntoStep(opener->openEnergyPanel, step)) return true;
  if (const auto* button = object.Get<engine::UiButton>())
    if (CallsIntoStep(button->onClick, step)) return true;
  // A step that waits for a request moves on with the requests board.
  if (object.Get<game::TaskPanel>() != nullptr)
    for (const game::TaskAwait* await : WaitsForTasks(object.GetScene()))
      if (CallsIntoStep(await->onTaskStart, step)) return true;
  return false;
}

// The food a food step is about, or none for another step.
const game::ItemData* FoodOfStep(engine::Scene& scene, int step) {
  const game::ItemData* food = nullptr;
  scene.Walk([&](engine::SceneObject& object) {
    const auto* trigger = object.Get<game::TuttorialStepTrigger>();
    const auto* foodStep = object.Get<game::FoodTuttorialStep>();
    if (trigger != nullptr && foodStep != nullptr && trigger->index == step) food = foodStep->berriesData;
  });
  return food;
}

bool HoldsOrGives(const engine::SceneObject& object, const game::ItemData* food) {
  if (food == nullptr) return false;
  if (const auto* slot = object.Get<game::InventoryItemUI>(); slot && slot->GetItemData() == food)
    return true;
  if (const auto* pickUp = object.Get<game::TakedInteractable>())
    for (const game::InventoryItem& item : pickUp->items)
      if (item.ItemData == food) return true;
  return false;
}

// The topmost drawn element (an image in a rect) under a world point, other than the paw and
// backdrops, or nullptr.
engine::SceneObject* DrawnAt(LayoutScreen& screen, const engine::SceneObject& paw, engine::Vec3 world) {
  engine::SceneObject* found = nullptr;
  const std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
    if (!object.IsActiveInScene() || &object == &paw) return;
    const auto* rect = object.Get<engine::UiRect>();
    const auto* image = object.Get<engine::UiImage>();
    if (rect && image && image->IsEnabled()) {
      const engine::Vec3 local = object.WorldToLocal(world);
      if (rect->LocalBox().Contains({local.x, local.y}) && !FillsTheScreen(screen, object)) found = &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) visit(object.Child(i));
  };
  for (engine::Canvas* canvas : engine::CanvasesInOrder(screen.scene)) visit(canvas->Object());
  return found;
}

// What the paw points at: the paw is placed by its pivot (the edge it points with: its lower edge
// when it stands over a world object), so it is what lies at the pivot, or a little further that
// way: an element drawn there, else a world object's collider; the walkable ground does not
// count. That object and all its parents.
std::vector<engine::SceneObject*> PointedAt(LayoutScreen& screen, const engine::SceneObject& paw) {
  std::vector<engine::SceneObject*> found;
  const auto* rect = paw.Get<engine::UiRect>();
  if (rect == nullptr) return found;
  const engine::Box box = rect->LocalBox();
  const engine::Vec2 middle{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
  for (const float beyond : {0.0f, 0.25f, 0.5f, 0.75f}) {
    // The pivot is the origin of the paw's own plane.
    const engine::Vec3 world = paw.LocalToWorld({-middle.x * beyond, -middle.y * beyond, 0.0f});
    engine::SceneObject* hit = DrawnAt(screen, paw, world);
    if (hit == nullptr)
      if (engine::Collider2D* collider = engine::Physics2D::OverlapPoint(screen.scene, world);
          collider != nullptr && !collider->walkable)
        hit = &collider->Object();
    if (hit == nullptr) continue;
    for (engine::SceneObject* at = hit; at != nullptr; at = at->Parent()) found.push_back(at);
    break;
  }
  return found;
}

// What a tap on the middle of the paw would press, as a player taps what the paw marks: the
// element that catches presses there, else a collider other than the walkable ground.
const engine::SceneObject* PressedThrough(LayoutScreen& screen, const engine::SceneObject& paw) {
  const auto* rect = paw.Get<engine::UiRect>();
  const engine::Camera* camera = engine::Camera::Main(screen.scene);
  if (rect == nullptr || camera == nullptr) return nullptr;
  const engine::Box box = rect->LocalBox();
  const engine::Vec3 middle = paw.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  if (const engine::SceneObject* element =
          engine::RaycastElements(screen.scene, camera->WorldToScreen(middle));
      element != nullptr && !FillsTheScreen(screen, *element))
    return element;
  const engine::Collider2D* collider = engine::Physics2D::OverlapPoint(screen.scene, middle);
  return collider != nullptr && !collider->walkable ? &collider->Object() : nullptr;
}

}  // namespace

bool CallsIntoStep(const engine::ActionList& list, int step) {
  const auto& bindings = list.Bindings();
  return std::any_of(bindings.begin(), bindings.end(), [step](const engine::ActionBinding& binding) {
    const engine::Component* target = binding.target.Get();
    if (target == nullptr) return false;
    const auto* trigger = target->Object().Get<game::TuttorialStepTrigger>();
    return trigger != nullptr && trigger->index == step;
  });
}

std::vector<PawAim> PawsOfStep(engine::Scene& scene, int step) {
  LayoutScreen screen(scene, nullptr);
  std::vector<PawAim> aims;
  const std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
    if (!object.IsActiveInScene()) return;
    if (object.Name() == kPawName && !screen.behindBackdrop.contains(&object))
      if (const auto* trigger = StepOf(object); trigger != nullptr && trigger->index == step) {
        const std::vector<engine::SceneObject*> pointed = PointedAt(screen, object);
        aims.push_back({&object, pointed.empty() ? nullptr : pointed.front()});
      }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) visit(object.Child(i));
  };
  for (engine::Canvas* canvas : engine::CanvasesInOrder(scene)) visit(canvas->Object());
  return aims;
}

void CheckPaw(LayoutScreen& screen, const engine::SceneObject& paw) {
  const game::TuttorialStepTrigger* trigger = StepOf(paw);
  if (trigger == nullptr) return;
  const int step = trigger->index;
  // A paw a step's code set onto an element points at that element.
  const engine::SceneObject* placedOn = trigger->Object().Parent();
  const bool placedByCode = trigger->Object().Name().ends_with("(Clone)") && placedOn != nullptr &&
                            placedOn->Get<engine::UiRect>() != nullptr &&
                            placedOn->Get<engine::UiImage>() != nullptr;
  const game::ItemData* food = FoodOfStep(screen.scene, step);
  const auto asked = [&](const engine::SceneObject* object) {
    for (const engine::SceneObject* at = object; at != nullptr; at = at->Parent())
      if ((placedByCode && at == placedOn) || MovesStepOn(*at, step) || HoldsOrGives(*at, food)) return true;
    return false;
  };
  const std::string asks = ", not at what step " + std::to_string(step) + " asks for";
  const std::vector<engine::SceneObject*> pointed = PointedAt(screen, paw);
  if (!std::any_of(pointed.begin(), pointed.end(), asked)) {
    const std::string at = pointed.empty() ? "nothing" : PlayPathOf(screen.scene, *pointed.front());
    screen.Fault(paw, "points at " + at + asks);
    return;
  }
  if (const engine::SceneObject* pressed = PressedThrough(screen, paw); pressed != nullptr && !asked(pressed))
    screen.Fault(paw,
                 "stands on " + PlayPathOf(screen.scene, *pressed) + ", which a tap on it presses" + asks);
}

}  // namespace app
