#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RunningList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FramePresses.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// A press turns into a drag once the pointer has moved this far, in density-independent pixels.
constexpr float kDragThresholdDp = 8.0f;

void ArrangeChildren(SceneObject& parent, const Box& box) {
  if (parent.ChildCount() == 0) return;
  const LayoutGroup* group = parent.Get<LayoutGroup>();
  // A disabled group counts as no group, so the children fall back to their own anchors.
  if (group && !group->IsEnabled()) group = nullptr;
  // Each shown child's rect, looked up once for both passes.
  std::vector<std::pair<SceneObject*, UiRect*>> shown;
  std::vector<UiRect*> grouped;
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    if (!child.IsShown()) continue;
    UiRect* rect = child.Get<UiRect>();
    shown.emplace_back(&child, rect);
    if (rect == nullptr) continue;
    if (group && !rect->ignoreLayout)
      grouped.push_back(rect);
    else
      rect->Arrange(box);
  }
  if (group) group->Arrange(box, grouped);
  // The descent waits until the group has placed its cells, because a child's LocalBox is only
  // right once its size is set.
  for (auto [child, rect] : shown) {
    const Vec3 at = child->LocalPosition();
    // A child without a rect hands the parent's box on, shifted into its own coordinates: a box
    // starting at x -50 seen from a child at x 20 starts at -70.
    ArrangeChildren(*child, rect ? rect->LocalBox() : Box{box.x - at.x, box.y - at.y, box.w, box.h});
  }
}

void CollectTargets(SceneObject& object, bool blocked, std::vector<SceneObject*>& out, bool root = true) {
  if (!object.IsActiveInScene()) return;
  // A canvas inside this one answers in its own turn.
  if (!root && object.Get<Canvas>() != nullptr) return;
  if (const UiGroup* group = object.Get<UiGroup>(); group && group->IsEnabled() && !group->blocksRaycasts)
    blocked = true;
  if (!blocked) {
    const UiImage* image = object.Get<UiImage>();
    if (image && image->IsEnabled() && image->raycastTarget && object.Get<UiRect>() && !object.IsFlat())
      out.push_back(&object);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectTargets(object.Child(i), blocked, out, false);
}

PointerHandler* AsHandler(const Handle<Component>& component) {
  Component* live = component.Get();
  return live && live->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(live) : nullptr;
}

// The player's factor, kept to what the layout can hold.
float InterfaceScale(float asked) { return std::clamp(asked, 0.5f, 2.0f); }

}  // namespace

UiSystem& UiSystem::Install(Scene& scene) {
  auto system = std::make_shared<UiSystem>(scene);
  UiSystem& ref = *system;
  // Both stages share ownership of the system, so the returned reference is good for as long as
  // the scene keeps either of them.
  scene.AddInputStage([system] {
    // The last frame's layout still holds unless the display changed since; only presses need it.
    if (!system->scene_.GetPlatform().input.FrameSamples().empty() && !system->LayoutHolds())
      system->LayOut();
    system->DispatchPointers();
  });
  scene.AddRenderStage([system] {
    system->LayOut();
    system->Render();
  });
  return ref;
}

std::vector<Canvas*> CanvasesInOrder(Scene& scene) {
  std::vector<Canvas*> canvases = RunningList<Canvas>::Of(scene);
  const auto layer = [](const Canvas* canvas) {
    if (canvas->modal) return 3;
    if (!canvas->worldSpace) return 1;
    return canvas->underInterface ? 0 : 2;
  };
  SortInSceneOrder(canvases, [&layer](const Canvas* a, const Canvas* b) {
    if (layer(a) != layer(b)) return layer(a) < layer(b);
    return a->sortOrder < b->sortOrder;
  });
  return canvases;
}

bool UiSystem::LayoutHolds() const {
  const Display& display = scene_.GetPlatform().display;
  return laidOut_ && display.pixelWidth == laidOutDisplay_.pixelWidth &&
         display.pixelHeight == laidOutDisplay_.pixelHeight && display.density == laidOutDisplay_.density &&
         scene_.GetPlatform().interfaceScale == laidOutScale_;
}

void UiSystem::LayOut() {
  Camera* camera = Camera::Main(scene_);
  laidOut_ = true;
  laidOutDisplay_ = scene_.GetPlatform().display;
  laidOutScale_ = scene_.GetPlatform().interfaceScale;
  for (Canvas* canvas : CanvasesInOrder(scene_)) {
    // A camera-bound canvas inside another was placed by its parent's layout.
    if (!canvas->worldSpace && canvas->IsNested()) continue;
    SceneObject& root = canvas->Object();
    UiRect* rect = root.Get<UiRect>();
    Box box;
    if (!canvas->worldSpace) {
      // A larger interface is the same layout on a canvas of fewer units over the same screen.
      const float perUnit = canvas->PixelsPerUnit(laidOutDisplay_.pixelWidth, laidOutDisplay_.pixelHeight,
                                                  InterfaceScale(laidOutScale_));
      const float height = perUnit > 0.0f ? static_cast<float>(laidOutDisplay_.pixelHeight) / perUnit : 0.0f;
      const float width = perUnit > 0.0f ? static_cast<float>(laidOutDisplay_.pixelWidth) / perUnit : 0.0f;
      if (camera != nullptr && height > 0.0f) {
        const float scale = 2.0f * camera->size / height;
        const Vec3 centre = camera->Object().WorldPosition();
        root.SetLocalScale({scale, scale, 1.0f});
        root.SetWorldPosition({centre.x, centre.y, 0.0f});
        if (canvas->coverTop > 0.0f || canvas->coverBottom > 0.0f) {
          camera->coveredTop = canvas->coverTop / height;
          camera->coveredBottom = canvas->coverBottom / height;
        }
      }
      box = {-width * 0.5f, -height * 0.5f, width, height};
      if (rect) rect->SetBox(width, height);
    } else {
      root.SetLocalScale({canvas->worldScale, canvas->worldScale, 1.0f});
      if (rect) {
        rect->SetBox(rect->size.x, rect->size.y);
        box = rect->LocalBox();
      }
    }
    ArrangeChildren(root, box);
  }
}

SceneObject* UiSystem::Raycast(Vec2 screen) const { return RaycastElements(scene_, screen); }

Vec3 UiSystem::WorldAt(Vec2 screen) const { return Camera::WorldUnder(scene_, screen); }

PointerEvent UiSystem::EventFor(const PointerSample& sample) const {
  PointerEvent event;
  event.pointerId = sample.id;
  event.screen = {sample.x, sample.y};
  event.worldPosition = WorldAt(event.screen);
  return event;
}

void UiSystem::DispatchPointers() {
  const std::vector<Press>& presses = FramePresses::Of(scene_);
  std::size_t nextPress = 0;
  for (const PointerSample& sample : scene_.GetPlatform().input.FrameSamples()) {
    switch (sample.phase) {
      case PointerPhase::Down:
        // Relies on FramePresses holding one entry per Down sample in the same order; other phases
        // must not advance the index.
        PointerDown(sample, presses[nextPress++].element.Get());
        break;
      case PointerPhase::Move:
        PointerMove(sample);
        break;
      case PointerPhase::Up:
        PointerUp(sample);
        break;
    }
  }
}

void UiSystem::PointerDown(const PointerSample& sample, SceneObject* hit) {
  PointerState state;
  state.down = {sample.x, sample.y};
  state.click = FindPointerHandler(hit, kPointerClick);
  Component* press = FindPointerHandler(hit, kPointerDown);
  // Without a press handler the click handler stands in, so it gets the down and up calls as well
  // as the click.
  state.press = press ? press : state.click.Get();
  state.drag = FindPointerHandler(hit, kBeginDrag);
  pointers_[sample.id] = state;
  if (PointerHandler* handler = AsHandler(state.press)) handler->OnPointerDown(EventFor(sample));
}

void UiSystem::PointerMove(const PointerSample& sample) {
  auto it = pointers_.find(sample.id);
  if (it == pointers_.end()) return;
  PointerState& state = it->second;
  PointerHandler* drag = AsHandler(state.drag);
  if (drag == nullptr) return;
  const PointerEvent event = EventFor(sample);
  if (!state.dragging) {
    const float threshold = kDragThresholdDp * scene_.GetPlatform().display.density;
    // The threshold scales with density: at density 2 the pointer must travel 16 pixels. Until
    // then the moves are swallowed and the gesture can still end as a click.
    if (std::hypot(sample.x - state.down.x, sample.y - state.down.y) < threshold) return;
    state.dragging = true;
    drag->OnBeginDrag(event);
  }
  // Looked up afresh because OnBeginDrag may have disabled or destroyed the component. The move
  // that starts the drag also delivers its first OnDrag.
  if (PointerHandler* still = AsHandler(state.drag)) still->OnDrag(event);
}

void UiSystem::PointerUp(const PointerSample& sample) {
  auto it = pointers_.find(sample.id);
  if (it == pointers_.end()) return;
  const PointerState state = it->second;
  // The entry goes before any handler runs, and the copy serves the rest of the release.
  pointers_.erase(it);
  PointerEvent event = EventFor(sample);
  if (PointerHandler* press = AsHandler(state.press)) press->OnPointerUp(event);
  if (!state.dragging) {
    // The release must lead to the same click handler as the press, though not to the same
    // element: pressing a button's icon and releasing on its background still clicks.
    if (state.click && FindPointerHandler(Raycast(event.screen), kPointerClick) == state.click.Get())
      if (PointerHandler* click = AsHandler(state.click)) click->OnPointerClick(event);
    return;
  }
  if (Component* dragged = state.drag.Get()) event.dragged = &dragged->Object();
  // The drop target is told before the dragged component hears that its drag ended, so OnDrop runs
  // while the drag is still open.
  if (PointerHandler* drop = AsHandler(FindPointerHandler(Raycast(event.screen), kDrop))) drop->OnDrop(event);
  if (PointerHandler* drag = AsHandler(state.drag)) drag->OnEndDrag(event);
}

void UiSystem::Render() {
  if (scene_.GetPlatform().GetRenderer().Draws()) DrawScene(scene_, CanvasesInOrder(scene_));
}

SceneObject* RaycastElements(Scene& scene, Vec2 screen) {
  std::vector<SceneObject*> targets;
  for (Canvas* canvas : CanvasesInOrder(scene)) CollectTargets(canvas->Object(), false, targets);
  const Vec3 world = Camera::WorldUnder(scene, screen);
  // Searched from the back, so the topmost element wins. Each test is made in the element's own
  // space, where LocalBox is defined.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    const Vec3 local = (*it)->WorldToLocal(world);
    if ((*it)->Get<UiRect>()->LocalBox().Contains({local.x, local.y})) return *it;
  }
  return nullptr;
}

// Walks from the object up to the root. A disabled handler, or one that does not take this kind,
// is passed over, and on one object the component order decides.
Component* FindPointerHandler(SceneObject* object, PointerKind kind) {
  for (SceneObject* at = object; at != nullptr; at = at->Parent()) {
    for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
      Component& component = at->ComponentAt(i);
      auto* handler = dynamic_cast<PointerHandler*>(&component);
      if (handler && component.IsActiveAndEnabled() && (handler->HandledPointerKinds() & kind))
        return &component;
    }
  }
  return nullptr;
}

}  // namespace engine
