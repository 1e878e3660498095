/*
 * Keeps a built scene as a pattern and stamps copies of it into other scenes. Keeping it walks the
 * trees once and lists each component with its type, giving up at the first that cannot be copied.
 * Copying walks the same trees in the same order and works in two passes: the first makes the
 * objects and fresh components and maps each original to its counterpart, the second copies the
 * component fields.
 */
#include "engine/data/Prototype.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

std::unique_ptr<Prototype> Prototype::Of(const TypeRegistry& registry, std::unique_ptr<Scene> scene) {
  std::unique_ptr<Prototype> prototype(new Prototype());
  // The scene was handed over, so a null answer destroys it too.
  for (std::size_t i = 0; i < scene->RootCount(); ++i)
    if (!CollectParts(registry, scene->Root(i), prototype->parts_, prototype->objects_)) return nullptr;
  // Made now, so that mapping an original never changes the prototype.
  scene->Walk([](SceneObject& object) {
    object.GetLifetime();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) object.ComponentAt(i).GetLifetime();
  });
  prototype->scene_ = std::move(scene);
  return prototype;
}

bool Prototype::CollectParts(const TypeRegistry& registry, const SceneObject& object, Parts& parts,
                             std::size_t& objects) {
  ++objects;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    const TypeInfo* type = registry.TypeOf(component);
    if (type == nullptr || !type->copyComponent) return false;
    parts.push_back({&component, type});
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (!CollectParts(registry, object.Child(i), parts, objects)) return false;
  return true;
}

SceneObject* Prototype::Copy(Scene& target, SceneObject* parent, std::vector<Component*>& built) const {
  HandleRemap remap;
  // One entry for each object and each component: 3 objects with 4 components reserve 7.
  remap.Reserve(objects_ + parts_.size());
  std::vector<Component*> made;
  made.reserve(parts_.size());
  SceneObject* first = nullptr;
  for (std::size_t i = 0; i < scene_->RootCount(); ++i) {
    SceneObject& copy = CopyObject(scene_->Root(i), parent, target, remap, made);
    if (first == nullptr) first = &copy;
  }
  // Every object and component of the copy exists before any field is copied, so each reference
  // into the trees finds its counterpart whichever way it points.
  const HandleRemap::Scope scope(remap);
  // Both lists run in walk order, so place i holds an original and its own copy.
  for (std::size_t i = 0; i < parts_.size(); ++i)
    parts_[i].type->copyComponent(*made[i], *parts_[i].component);
  built.insert(built.end(), made.begin(), made.end());
  return first;
}

SceneObject& Prototype::CopyObject(const SceneObject& from, SceneObject* parent, Scene& target,
                                   HandleRemap& remap, std::vector<Component*>& made) const {
  SceneObject& object = target.CreateObject(from.Name(), parent);
  // Made now, beside its object in memory, as for objects read from the data.
  object.GetLifetime();
  object.SetShown(from.IsShown());
  object.SetLocalPosition(from.LocalPosition());
  object.SetLocalRotation(from.LocalRotation());
  object.SetLocalScale(from.LocalScale());
  remap.Map(from, object);
  for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
    // The size of `made` is this component's place in `parts_`: with two components on the first
    // top object, its first child's first component is made when the size is 2 and takes part 2.
    // Visiting components or children in another order than CollectParts would pair them with the
    // wrong types.
    Component& component = object.Attach(parts_[made.size()].type->makeComponent());
    component.GetLifetime();
    remap.Map(from.ComponentAt(i), component);
    made.push_back(&component);
  }
  for (std::size_t i = 0; i < from.ChildCount(); ++i) CopyObject(from.Child(i), &object, target, remap, made);
  return object;
}

}  // namespace engine
