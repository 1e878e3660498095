/*
 * Makes copies of an authored tree by handing both forms of Instantiate to the source's Build;
 * with no source set they log an error and return nullptr, so callers must check the result.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
const std::string kUnset = "(unset template)";
}

const std::string& Template::Name() const { return source_ ? source_->Name() : kUnset; }

SceneObject* Template::Instantiate(SceneObject& parent) const {
  if (!source_) {
    Log::Error("a copy under '" + parent.Path() + "' was asked of a template that is not set");
    return nullptr;
  }
  // A null placement leaves the copy at its authored local place.
  return source_->Build(parent.GetScene(), &parent, nullptr);
}

SceneObject* Template::Instantiate(Scene& scene, Vec3 worldPosition, float rotation) const {
  if (!source_) {
    Log::Error("a copy was asked of a template that is not set");
    return nullptr;
  }
  const TemplateSource::Placement placement{worldPosition, rotation};
  return source_->Build(scene, nullptr, &placement);
}

}  // namespace engine
