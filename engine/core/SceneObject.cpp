#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Snapshot.h"

namespace engine {
namespace {

Vec3 Rotate(Vec3 p, float degrees) {
  if (degrees == 0.0f) return p;
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale gives 0 instead of infinity, so WorldToLocal stays finite on a collapsed axis.
float Inverse(float scale) { return scale == 0.0f ? 0.0f : 1.0f / scale; }

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown || IsDestroyed()) return;
  shown_ = shown;
  RefreshActive(parent_ == nullptr || parent_->activeInScene_);
}

void SceneObject::RefreshActive(bool parentActive) {
  const bool active = parentActive && shown_ && !IsDestroyed();
  if (active == activeInScene_) return;
  // Set before any hook runs, so hooks see the new state and a nested refresh to the same state
  // returns at once.
  activeInScene_ = active;
  // Hooks may add, destroy or move things; walk snapshots and stop as soon as a hook has
  // changed this object's state again (its own nested refresh then did the rest).
  const Snapshot<Component> components(scene_->componentSnapshots_, components_);
  for (std::size_t i = 0; i < components.Size(); ++i) {
    Component* component = components[i];
    // A component not yet created is passed over here; Scene::RunCreatedAndShown shows it after
    // its "created" hook.
    if (component->IsDestroyed() || !component->IsCreated() || !component->enabled_) continue;
    if (component->running_ != active) component->SetRunning(active);
    if (activeInScene_ != active) return;
  }
  // Taken after the component hooks, so children those hooks added are included.
  const Snapshot<SceneObject> children(scene_->objectSnapshots_, children_.slots);
  for (std::size_t i = 0; i < children.Size(); ++i) {
    SceneObject* child = children[i];
    // A hook may have moved the child to another parent, whose own state then decides.
    if (child == nullptr || child->IsDestroyed() || child->parent_ != this) continue;
    child->RefreshActive(active);
    if (activeInScene_ != active) return;
  }
}

// Scales, rotates, then shifts, and repeats this in each parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 SceneObject::LocalToWorld(Vec3 local) const {
  const Vec3 scale = ShownScale();
  const Vec3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
  const Vec3 inParent = ShownPosition() + Rotate(scaled, ShownRotation());
  return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 SceneObject::WorldToLocal(Vec3 world) const {
  // The inverse starts at the top level and undoes each object's steps in reverse order: shift,
  // rotation, scale.
  const Vec3 inParent = parent_ ? parent_->WorldToLocal(world) : world;
  const Vec3 unrotated = Rotate(inParent - ShownPosition(), -ShownRotation());
  const Vec3 scale = ShownScale();
  return {unrotated.x * Inverse(scale.x), unrotated.y * Inverse(scale.y), unrotated.z * Inverse(scale.z)};
}

bool SceneObject::IsFlat() const {
  for (const SceneObject* at = this; at != nullptr; at = at->parent_) {
    const Vec3 scale = at->ShownScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return true;
  }
  return false;
}

Vec3 SceneObject::WorldPosition() const {
  return parent_ ? parent_->LocalToWorld(ShownPosition()) : ShownPosition();
}

void SceneObject::SetWorldPosition(Vec3 position) {
  // The animation offset is taken out before storing: a target of 10 in the parent with an offset
  // of 3 stores 7.
  localPosition_ = (parent_ ? parent_->WorldToLocal(position) : position) - poseOffset_;
}

float SceneObject::WorldRotation() const {
  // Angles simply add up along the parents; scale plays no part, not even a negative one.
  return ShownRotation() + (parent_ ? parent_->WorldRotation() : 0.0f);
}

void SceneObject::SetWorldRotation(float degrees) {
  localRotation_ = degrees - poseRotation_ - (parent_ ? parent_->WorldRotation() : 0.0f);
}

void SceneObject::SetAnimationPose(Vec3 offset, float rotation, Vec3 scale) {
  poseOffset_ = offset;
  poseRotation_ = rotation;
  poseScale_ = scale;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (IsDestroyed()) return;
  if (parent == this || (parent && parent->IsDescendantOf(*this))) {
    Log::Error("SetParent of '" + Path() + "' under '" + parent->Path() +
               "' refused: an object cannot go under itself or its own children; move the child out first");
    return;
  }
  if (parent && (parent->IsDestroyed() || parent->scene_ != scene_)) {
    Log::Error("SetParent of '" + Path() + "' refused: the new parent is destroyed or in another scene");
    return;
  }
  const Vec3 worldPosition = WorldPosition();
  const float worldRotation = WorldRotation();
  std::unique_ptr<SceneObject> self = LeaveSiblings();
  scene_->NoteRunningChanged();
  parent_ = parent;
  Siblings().Append(std::move(self));
  if (keepWorldPosition) {
    SetWorldPosition(worldPosition);
    SetWorldRotation(worldRotation);
  }
  RefreshActive(parent == nullptr || parent->activeInScene_);
}

void SiblingList::Append(std::unique_ptr<SceneObject> object) {
  object->slot_ = slots.size();
  slots.push_back(std::move(object));
}

// Moves the live entries forward in order and renumbers them: A, null, C becomes A, C, with C's
// slot going from 2 to 1. References to the objects stay valid, since only the owning pointers
// move.
void SiblingList::Close() {
  if (gaps == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] == nullptr) continue;
    if (kept != i) {
      slots[kept] = std::move(slots[i]);
      slots[kept]->slot_ = kept;
    }
    ++kept;
  }
  slots.resize(kept);
  gaps = 0;
}

SiblingList& SceneObject::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void SceneObject::CloseChildGaps() const { children_.Close(); }

std::unique_ptr<SceneObject> SceneObject::LeaveSiblings() {
  SiblingList& list = Siblings();
  // Only the first gap since the last close registers the list with the scene; a null parent
  // stands for the top level.
  if (list.gaps++ == 0) scene_->gappedLists_.emplace_back(parent_);
  // The moved-from pointer is the gap. Erasing it instead would shift the siblings and make their
  // slot numbers wrong.
  return std::move(list.slots[slot_]);
}

SceneObject& SceneObject::Child(std::size_t index) const {
  CloseChildGaps();
  if (index >= children_.slots.size()) FailIndex("Child", index, children_.slots.size(), "'" + Path() + "'");
  return *children_.slots[index];
}

void FailIndex(const char* call, std::size_t index, std::size_t count, const std::string& of) {
  Log::Error(std::string(call) + "(" + std::to_string(index) + ") of " + of + ", which holds " +
             std::to_string(count) +
             " live objects: a destroyed or moved object leaves the count at once, so a loop that "
             "destroys by index must go from the last index down");
  // Child and Scene::Root index the list right after this call, so it must not return.
  std::abort();
}

int SceneObject::SiblingIndex() const {
  if (IsDestroyed()) return -1;
  if (parent_)
    parent_->CloseChildGaps();
  else
    scene_->CloseRootGaps();
  return static_cast<int>(slot_);
}

void SceneObject::SetSiblingIndex(int index) {
  const int current = SiblingIndex();
  if (current < 0) return;
  auto& siblings = Siblings().slots;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = index < 0 ? 0 : (index > last ? last : index);
  std::unique_ptr<SceneObject> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
  for (int i = std::min(current, target); i <= std::max(current, target); ++i) siblings[i]->slot_ = i;
  scene_->NoteRunningChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(ChildCount() + 1'000'000)); }

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
  for (const SceneObject* p = parent_; p != nullptr; p = p->parent_)
    if (p == &other) return true;
  return false;
}

// Takes the first live child of the right name at each step and does not go back to try a later
// namesake. An empty path gives the object itself.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_.slots)
      if (child && !child->IsDestroyed() && child->name_ == step) {
        next = child.get();
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// Runs no hooks; RunCreated does that separately. The returned reference outlives growth of the
// list, which holds pointers.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // A component added to a destroyed object is destroyed with it and never runs.
  if (IsDestroyed())
    component->MarkDestroyed();
  else
    scene_->index_.Add(*component);
  components_.push_back(std::move(component));
  return *components_.back();
}

void SceneObject::RunCreated(Component& component) { scene_->RunCreatedAndShown({&component}); }

// Marks the whole subtree without running a hook, so by the time Scene::DestroyTree calls the
// "destroyed" hooks, each of them finds the entire tree marked.
void SceneObject::MarkTreeDestroyed() {
  MarkDestroyed();
  for (auto& component : components_) component->MarkDestroyed();
  for (auto& child : children_.slots)
    if (child) child->MarkTreeDestroyed();
}

}  // namespace engine
