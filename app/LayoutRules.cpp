#include "app/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/ScreenCover.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/craft/Bench.h"
#include "game/food/EnergyPanel.h"
#include "game/food/EnergyPanelOpen.h"
#include "game/interact/Interactable.h"
#include "game/interact/TakedInteractable.h"
#include "game/tasks/TaskPanel.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/ui/InventoryItemUI.h"
#include "game/world/IslandOpen.h"

namespace app {
namespace {

// Rounding of a layout flush with an edge, in pixels.
constexpr float kEdgeSlack = 0.5f;
// The object a tutorial paw stands on; it points with its lower edge.
constexpr std::string_view kPawName = "TutorialPointer";
constexpr engine::PointerKind kPressKinds[] = {engine::kPointerDown, engine::kPointerClick,
                                               engine::kBeginDrag, engine::kDrop};

std::string RoundPixels(float value) { return std::to_string(std::lround(value)); }

struct Screen {
  engine::Scene& scene;
  engine::SdlRenderer& texts;
  float width, height;
  std::vector<LayoutFault> faults;

  void Fault(const engine::SceneObject& object, std::string what) {
    faults.push_back({PlayPathOf(scene, object), std::move(what)});
  }
};

// An element a player can press: shown, catching presses, and answering them itself.
bool IsInteractive(engine::SceneObject& object) {
  const auto* image = object.Get<engine::UiImage>();
  if (image == nullptr || !image->IsEnabled() || !image->raycastTarget ||
      object.Get<engine::UiRect>() == nullptr)
    return false;
  return std::any_of(std::begin(kPressKinds), std::end(kPressKinds), [&object](engine::PointerKind kind) {
    const engine::Component* handler = engine::FindPointerHandler(&object, kind);
    return handler != nullptr && &handler->Object() == &object;
  });
}

// A backdrop that fills the screen (a window's dimmed backdrop) covers what lies under it on
// purpose: that is a window being modal, not a layout fault.
bool FillsTheScreen(Screen& screen, const engine::SceneObject& object) {
  ScreenBox box;
  return ScreenBoxOf(screen.scene, object, box) && box.left <= kEdgeSlack && box.top <= kEdgeSlack &&
         box.right >= screen.width - kEdgeSlack && box.bottom >= screen.height - kEdgeSlack;
}

void CheckElement(Screen& screen, engine::SceneObject& object) {
  ScreenBox box;
  if (!ScreenBoxOf(screen.scene, object, box) || FillsTheScreen(screen, object)) return;
  if (box.left < -kEdgeSlack || box.top < -kEdgeSlack || box.right > screen.width + kEdgeSlack ||
      box.bottom > screen.height + kEdgeSlack) {
    screen.Fault(object, "leaves the screen: it lies at " + RoundPixels(box.left) + "," +
                             RoundPixels(box.top) + " to " + RoundPixels(box.right) + "," +
                             RoundPixels(box.bottom));
    return;
  }
  // Its centre and the middles of its four quarters: a neighbour over a corner of a button takes
  // the presses meant for that corner.
  const auto* rect = object.Get<engine::UiRect>();
  const engine::Box local = rect->LocalBox();
  for (const engine::Vec2 at :
       {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.25f, 0.25f}, engine::Vec2{0.75f, 0.25f},
        engine::Vec2{0.25f, 0.75f}, engine::Vec2{0.75f, 0.75f}}) {
    const engine::Vec3 world =
        object.LocalToWorld({local.x + local.w * at.x, local.y + local.h * at.y, 0.0f});
    const engine::SceneObject* cover = CoverOf(screen.scene, object, world);
    if (cover != nullptr && !FillsTheScreen(screen, *cover)) {
      screen.Fault(object, "is covered by " + PlayPathOf(screen.scene, *cover));
      return;
    }
  }
}

void CheckText(Screen& screen, const engine::UiText& text, const engine::Camera& camera) {
  if (!text.IsEnabled() || text.ShownText().empty() || text.color.a <= 0.0f) return;
  const engine::TextDraw draw = engine::TextDrawOf(text, camera);
  const float scale = std::min(screen.width / kReferenceWidth, screen.height / kReferenceHeight);
  const float least = kMinTextPixels * scale;
  for (const engine::TextDraw& line : screen.texts.LayOut(draw)) {
    const int width = screen.texts.TextWidth(line.text, line.pixelSize);
    if (static_cast<float>(width) > line.w + 1.0f || line.pixelSize > line.h + 1.0f) {
      screen.Fault(text.Object(), "overflows its box: \"" + line.text + "\" takes " + std::to_string(width) +
                                      "x" + RoundPixels(line.pixelSize) + " px in " + RoundPixels(line.w) +
                                      "x" + RoundPixels(line.h));
      return;
    }
    if (std::lround(line.pixelSize) < std::lround(least)) {
      screen.Fault(text.Object(), "is drawn at " + RoundPixels(line.pixelSize) + " px, under the least of " +
                                      RoundPixels(least) + " px: \"" + line.text + "\"");
      return;
    }
  }
}

// The step a paw belongs to: the nearest step trigger on it or above it.
const game::TuttorialStepTrigger* StepOf(const engine::SceneObject& paw) {
  for (const engine::SceneObject* at = &paw; at != nullptr; at = at->Parent())
    if (const auto* trigger = at->Get<game::TuttorialStepTrigger>()) return trigger;
  return nullptr;
}

bool CallsIntoStep(const engine::ActionList& list, int step) {
  const auto& bindings = list.Bindings();
  return std::any_of(bindings.begin(), bindings.end(), [step](const engine::ActionBinding& binding) {
    const engine::Component* target = binding.target.Get();
    if (target == nullptr) return false;
    const auto* trigger = target->Object().Get<game::TuttorialStepTrigger>();
    return trigger != nullptr && trigger->index == step;
  });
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
  if (const auto* panel = object.Get<game::EnergyPanel>())
    if (CallsIntoStep(panel->foodEated, step)) return true;
  if (const auto* button = object.Get<engine::UiButton>())
    if (CallsIntoStep(button->onClick, step)) return true;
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

// What the paw points at: what a tap at its tip, or a little under it, would meet, and all of
// that object's parents.
std::vector<const engine::SceneObject*> PointedAt(engine::Scene& scene, const engine::SceneObject& paw) {
  std::vector<const engine::SceneObject*> found;
  const engine::Camera* camera = engine::Camera::Main(scene);
  const auto* rect = paw.Get<engine::UiRect>();
  if (camera == nullptr || rect == nullptr) return found;
  const engine::Box box = rect->LocalBox();
  for (const float below : {0.0f, 0.25f, 0.5f, 0.75f}) {
    const engine::Vec3 world = paw.LocalToWorld({box.x + box.w * 0.5f, box.y - box.h * below, 0.0f});
    const engine::SceneObject* hit = engine::RaycastElements(scene, camera->WorldToScreen(world));
    if (hit == nullptr)
      if (const engine::Collider2D* collider = engine::Physics2D::OverlapPoint(scene, world))
        hit = &collider->Object();
    for (const engine::SceneObject* at = hit; at != nullptr; at = at->Parent()) found.push_back(at);
  }
  return found;
}

void CheckPaw(Screen& screen, const engine::SceneObject& paw) {
  const game::TuttorialStepTrigger* trigger = StepOf(paw);
  if (trigger == nullptr) return;
  const int step = trigger->index;
  // A paw a step's code set onto an element points at that element.
  const engine::SceneObject* placedOn = trigger->Object().Parent();
  const bool placedByCode = trigger->Object().Name().ends_with("(Clone)") && placedOn != nullptr &&
                            placedOn->Get<engine::UiRect>() != nullptr &&
                            placedOn->Get<engine::UiImage>() != nullptr;
  const game::ItemData* food = FoodOfStep(screen.scene, step);
  const std::vector<const engine::SceneObject*> pointed = PointedAt(screen.scene, paw);
  const bool right = std::any_of(pointed.begin(), pointed.end(), [&](const engine::SceneObject* object) {
    return (placedByCode && object == placedOn) || MovesStepOn(*object, step) || HoldsOrGives(*object, food);
  });
  if (right) return;
  const std::string at = pointed.empty() ? "nothing" : PlayPathOf(screen.scene, *pointed.front());
  screen.Fault(paw, "points at " + at + ", not at what step " + std::to_string(step) + " asks for");
}

void CheckPaws(Screen& screen, engine::SceneObject& object) {
  if (!object.IsActiveInScene()) return;
  if (object.Name() == kPawName) CheckPaw(screen, object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CheckPaws(screen, object.Child(i));
}

void Visit(Screen& screen, engine::SceneObject& object, const engine::Camera& camera, bool blocked) {
  if (!object.IsActiveInScene()) return;
  if (const auto* group = object.Get<engine::UiGroup>();
      group && group->IsEnabled() && !group->blocksRaycasts)
    blocked = true;
  if (object.Name() == kPawName) CheckPaw(screen, object);
  if (!blocked && IsInteractive(object)) CheckElement(screen, object);
  if (const auto* text = object.Get<engine::UiText>(); text && object.Get<engine::UiRect>())
    CheckText(screen, *text, camera);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(screen, object.Child(i), camera, blocked);
}

}  // namespace

std::vector<LayoutFault> CheckScreen(engine::Scene& scene, engine::SdlRenderer& texts) {
  const engine::Display& display = scene.GetPlatform().display;
  Screen screen{
      scene, texts, static_cast<float>(display.pixelWidth), static_cast<float>(display.pixelHeight), {}};
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (camera == nullptr) return {};
  for (engine::Canvas* canvas : engine::CanvasesInOrder(scene)) {
    // Signs in the world scroll with it, off the screen as often as on.
    if (canvas->worldSpace && canvas->underInterface) {
      CheckPaws(screen, canvas->Object());
      continue;
    }
    Visit(screen, canvas->Object(), *camera, false);
  }
  return screen.faults;
}

}  // namespace app
