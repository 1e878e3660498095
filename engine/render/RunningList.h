#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The components of one type that run now in a scene, in the order they started to run. Each
// joins in its "shown" hook and leaves in its "hidden" hook (which also runs when it is destroyed
// while running), so the frame reads the list instead of searching the scene for them.
template <class T>
class RunningList {
 public:
  static const std::vector<T*>& Of(Scene& scene) { return scene.Slot<RunningList<T>>().items_; }
  static void Join(T& component) {
    component.GetScene().template Slot<RunningList<T>>().items_.push_back(&component);
  }
  static void Leave(T& component) {
    std::erase(component.GetScene().template Slot<RunningList<T>>().items_, &component);
  }

 private:
  std::vector<T*> items_;
};

// Where a component comes in a depth-first walk of the scene: its object's sibling index at each
// level from the top, then its own place on the object, counted up from the lowest int so that it
// comes before any child. Comparing two keys orders components as the walk meets them, a parent's
// before its children's.
inline std::vector<int> SceneOrderKey(const Component& component) {
  std::vector<int> key;
  const SceneObject& object = component.Object();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    if (&object.ComponentAt(i) == &component)
      key.push_back(std::numeric_limits<int>::min() + static_cast<int>(i));
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) key.push_back(at->SiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

// Sorts components stably by `before`, keeping scene order where it does not decide.
template <class T, class Less>
void SortInSceneOrder(std::vector<T*>& components, Less before) {
  std::vector<std::pair<std::vector<int>, T*>> keyed;
  keyed.reserve(components.size());
  for (T* component : components) keyed.emplace_back(SceneOrderKey(*component), component);
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    if (before(a.second, b.second)) return true;
    if (before(b.second, a.second)) return false;
    return a.first < b.first;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

}  // namespace engine
