#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Component;
class HandleRemap;
class SceneObject;
class TypeRegistry;
struct TypeInfo;

// A built tree kept in a scene of its own that never runs, so that copies of it need not read the
// scene data again: a copy is made object by object and component by component, and every
// reference inside the tree lands on the copy's counterpart.
class Prototype {
 public:
  // Keeps `scene`, which holds only the trees of one build, every reference resolved and no hook
  // run. Null when one of its component types cannot be copied.
  static std::unique_ptr<Prototype> Of(const TypeRegistry& registry, std::unique_ptr<Scene> scene);

  // Copies the scene's top objects, in order, under `parent` and adds the components made to `built` in
  // the order a read of the data would have made them, which is the order their hooks run in.
  // Answers the copy of the first top object.
  SceneObject* Copy(Scene& target, SceneObject* parent, std::vector<Component*>& built) const;

 private:
  struct Part {
    const Component* component;
    const TypeInfo* type;
  };
  // In the order of a walk of the trees, which is the order of a read: an object's components,
  // then its children's.
  using Parts = std::vector<Part>;

  static bool CollectParts(const TypeRegistry& registry, const SceneObject& object, Parts& parts,
                           std::size_t& objects);
  SceneObject& CopyObject(const SceneObject& from, SceneObject* parent, Scene& target, HandleRemap& remap,
                          std::vector<Component*>& made) const;

  std::unique_ptr<Scene> scene_;
  Parts parts_;
  std::size_t objects_ = 0;
};

}  // namespace engine
