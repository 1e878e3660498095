#include "engine/data/Prototype.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

std::unique_ptr<Prototype> Prototype::Of(const TypeRegistry& registry,
                                         const std::vector<SceneObject*>& roots) {
  Parts parts;
  std::size_t objects = 0;
  for (const SceneObject* root : roots)
    if (!CollectParts(registry, *root, parts, objects)) return nullptr;
  std::unique_ptr<Prototype> prototype(new Prototype());
  std::vector<Component*> ignored;
  CopyAll(roots, parts, objects, prototype->scene_, nullptr, ignored);
  for (std::size_t i = 0; i < prototype->scene_.RootCount(); ++i) {
    SceneObject& root = prototype->scene_.Root(i);
    prototype->roots_.push_back(&root);
    CollectParts(registry, root, prototype->parts_, prototype->objects_);
  }
  return prototype;
}

SceneObject* Prototype::Copy(Scene& target, SceneObject* parent, std::vector<Component*>& built) const {
  return CopyAll(roots_, parts_, objects_, target, parent, built);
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

SceneObject* Prototype::CopyAll(const std::vector<SceneObject*>& roots, const Parts& parts,
                                std::size_t objects, Scene& target, SceneObject* parent,
                                std::vector<Component*>& built) {
  HandleRemap remap;
  remap.Reserve(objects + parts.size());
  std::vector<Component*> made;
  made.reserve(parts.size());
  SceneObject* first = nullptr;
  for (const SceneObject* root : roots) {
    SceneObject& copy = CopyObject(*root, parent, parts, target, remap, made);
    if (first == nullptr) first = &copy;
  }
  // Every object and component of the copy exists before any field is copied, so each reference
  // into the trees finds its counterpart whichever way it points.
  const HandleRemap::Scope scope(remap);
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].type->copyComponent(*made[i], *parts[i].component);
  built.insert(built.end(), made.begin(), made.end());
  return first;
}

SceneObject& Prototype::CopyObject(const SceneObject& from, SceneObject* parent, const Parts& parts,
                                   Scene& target, HandleRemap& remap, std::vector<Component*>& made) {
  SceneObject& object = target.CreateObject(from.Name(), parent);
  // Made now, beside its object in memory, as for objects read from the data.
  object.GetLifetime();
  object.SetShown(from.IsShown());
  object.SetLocalPosition(from.LocalPosition());
  object.SetLocalRotation(from.LocalRotation());
  object.SetLocalScale(from.LocalScale());
  remap.Map(from, object);
  for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
    Component& component = object.Attach(parts[made.size()].type->makeComponent());
    component.GetLifetime();
    remap.Map(from.ComponentAt(i), component);
    made.push_back(&component);
  }
  for (std::size_t i = 0; i < from.ChildCount(); ++i)
    CopyObject(from.Child(i), &object, parts, target, remap, made);
  return object;
}

}  // namespace engine
