#include "engine/data/ReadContext.h"

#include "engine/core/Scene.h"
#include "engine/data/Content.h"

namespace engine {

Resolver::Resolver(const Content& content, Scene* scene, SceneObject* buildRoot, std::string buildRootName)
    : content_(content), scene_(scene), buildRoot_(buildRoot), buildRootName_(std::move(buildRootName)) {}

SceneObject* Resolver::FindObject(std::string_view path, SceneObject* self) const {
  if (path == ".") return self;
  if (path.starts_with("./")) return self ? self->Find(path.substr(2)) : nullptr;
  if (buildRoot_ != nullptr) {
    const std::size_t slash = path.find('/');
    if (path.substr(0, slash) == buildRootName_)
      return slash == std::string_view::npos ? buildRoot_ : buildRoot_->Find(path.substr(slash + 1));
  }
  return scene_ ? scene_->FindByPath(path) : nullptr;
}

Component* Resolver::FindComponent(std::string_view reference, SceneObject* self,
                                   const std::function<bool(Component&)>& accepts,
                                   std::string& whyNot) const {
  const std::size_t colon = reference.rfind(':');
  const std::string_view path = reference.substr(0, colon);
  const std::string_view type =
      colon == std::string_view::npos ? std::string_view{} : reference.substr(colon + 1);
  SceneObject* object = FindObject(path, self);
  if (object == nullptr) {
    whyNot = "no object at path \"" + std::string(path) + "\"";
    return nullptr;
  }
  if (!type.empty() && Registry().Find(type) == nullptr) {
    whyNot = "unknown component type \"" + std::string(type) + "\" in \"" + std::string(reference) + "\"";
    return nullptr;
  }
  for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
    Component& component = object->ComponentAt(i);
    if ((type.empty() || Registry().IsOfType(component, type)) && accepts(component)) return &component;
  }
  whyNot =
      "object \"" + std::string(path) + "\" has no component " +
      (type.empty() ? std::string("of the kind this field takes") : std::string(type) + " that fits here");
  return nullptr;
}

const Asset* Resolver::FindAsset(std::string_view id) const { return content_.FindAsset(id); }
Template Resolver::FindTemplate(std::string_view name) const { return content_.FindTemplate(name); }
bool Resolver::HasSprite(std::string_view id) const { return content_.HasSprite(id); }
Vec2 Resolver::SpriteSize(std::string_view id) const { return content_.SpriteSize(id); }
bool Resolver::HasSound(std::string_view id) const { return content_.HasSound(id); }
const TypeRegistry& Resolver::Registry() const { return content_.Registry(); }

void ReadContext::ResolveAll(const Resolver& resolver) {
  // Resolving may queue more (nested references), so drain by index.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    Pending pending = deferred_[i];
    where = pending.where;
    self = pending.self;
    pending.resolve(resolver, *this);
  }
  deferred_.clear();
}

}  // namespace engine
