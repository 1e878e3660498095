#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vec3.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// The children of an object, or the scene's top-level objects, in order. An object destroyed or
// moved away leaves a gap at once and the gaps are closed later in one pass (at step 7 of the
// frame, or as soon as an index is asked for), so taking many objects out costs one pass rather
// than one shift of the list each. Each object knows its slot, so leaving one searches nothing,
// and the pass that closes the gaps reads only the list.
// Reading an index past the live objects is a fault of the caller's loop: it is reported with
// the remedy and the program stops, rather than reading whatever lies there.
[[noreturn]] void FailIndex(const char* call, std::size_t index, std::size_t count, const std::string& of);

struct SiblingList {
  std::vector<std::unique_ptr<SceneObject>> slots;
  std::size_t gaps = 0;

  std::size_t Count() const { return slots.size() - gaps; }
  void Append(std::unique_ptr<SceneObject> object);
  // Drops the empty slots and renumbers the objects after the first one.
  void Close();
};

// A node of the running scene. It owns its children and its components. It is active in the
// scene when it and all its parents are shown. The last child of a parent is drawn last.
class SceneObject : public Tracked {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();

  Scene& GetScene() const { return *scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- Showing and hiding -------------------------------------------------------------------
  bool IsShown() const { return shown_; }
  bool IsActiveInScene() const { return activeInScene_; }
  // Showing calls "shown" on the enabled components of every object that becomes active in the
  // scene (parents before children), hiding calls "hidden" and ends their routines.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  // --- Place ---------------------------------------------------------------------------------
  // Local values are relative to the parent: its rotation (degrees about z) and scale apply.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  // Squashed to nothing along x or y, by itself or a parent: it covers no area at all, so it
  // contains no point.
  bool IsFlat() const;
  // Maps a point given relative to this object into world space, and back.
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;
  // The animation player's pose, shown on top of the local values: position local + offset,
  // rotation local + rotation, scale local × scale. It lives apart from the local values so
  // that layout may set them every frame without undoing the animation. The world getters and
  // mappings include it; the world setters place the object so that it shows there, pose
  // included. At rest it is no offset, no rotation and scale 1.
  void SetAnimationPose(Vec3 offset, float rotation, Vec3 scale);
  // Turned half a turn about the vertical axis: a 2D picture seen from behind, mirrored across
  // its vertical line. Characters face the other way like this.
  bool IsTurnedAround() const { return turnedAround_; }
  void SetTurnedAround(bool turned) { turnedAround_ = turned; }

  // --- Hierarchy -----------------------------------------------------------------------------
  SceneObject* Parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: to the top level) as its last child. With
  // keepWorldPosition the object stays where it shows; without, its local values stay.
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  // Live children only: one destroyed or moved away leaves the count and the indices at once, so
  // a loop by index that destroys children must go from the last one down.
  std::size_t ChildCount() const { return children_.Count(); }
  SceneObject& Child(std::size_t index) const;
  // -1 for a destroyed object.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsDescendantOf(const SceneObject& other) const;
  // A child path "A/B/C" below this object; nullptr when any step is missing.
  SceneObject* Find(std::string_view path) const;
  // Slash-separated names from the top-level object down to this one.
  std::string Path() const;

  // --- Components ----------------------------------------------------------------------------
  // Adds a component and runs its lifecycle at once: "created", then "shown" when the object is
  // active; its first activation comes in the next frame.
  template <class T, class... A>
  T& Add(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    RunCreated(ref);
    return ref;
  }
  // Adds a component without running any of its lifecycle; the scene-data loader sets its
  // fields and references first and then runs the lifecycle for the whole tree.
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !typed->IsDestroyed()) return typed;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (auto* own = Get<T>()) return own;
    for (const auto& child : children_.slots)
      if (child && !child->IsDestroyed())
        if (auto* found = child->GetInChildren<T>()) return found;
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

 private:
  friend class Scene;
  friend class Component;
  friend struct SiblingList;

  void RunCreated(Component& component);
  void RefreshActive(bool parentActive);
  // The list that owns this object: its parent's children, or the scene's top-level objects.
  SiblingList& Siblings() const;
  // Closes the gaps of this object's children now, so that indices are plain again.
  void CloseChildGaps() const;
  // Takes the object out of the list that holds it, leaving a gap, and records the gap.
  std::unique_ptr<SceneObject> LeaveSiblings();
  void MarkTreeDestroyed();
  Vec3 ShownPosition() const { return localPosition_ + poseOffset_; }
  float ShownRotation() const { return localRotation_ + poseRotation_; }
  Vec3 ShownScale() const {
    return {localScale_.x * poseScale_.x * (turnedAround_ ? -1.0f : 1.0f), localScale_.y * poseScale_.y,
            localScale_.z * poseScale_.z};
  }

  Scene* scene_;
  std::string name_;
  SceneObject* parent_ = nullptr;
  // Where the object sits in the list that holds it, gaps counted, while it is live.
  std::size_t slot_ = 0;
  // Mutable so that reading a child by index may close the gaps first.
  mutable SiblingList children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool activeInScene_ = false;
  bool turnedAround_ = false;
  Vec3 localPosition_;
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Vec3 poseOffset_;
  float poseRotation_ = 0.0f;
  Vec3 poseScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
