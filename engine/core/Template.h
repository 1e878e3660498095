#pragma once

#include <memory>
#include <string>

#include "engine/core/Vec3.h"

namespace engine {

class Scene;
class SceneObject;

// Knows how to build one authored object tree; the scene-data loader provides it.
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  virtual const std::string& Name() const = 0;
  // Builds a new copy named Name() + "(Clone)" under parent (or at the top level), runs
  // "created" and "shown" inside the call and queues the first activations.
  virtual SceneObject* Build(Scene& scene, SceneObject* parent) const = 0;
};

// An authored object tree that is never changed at run time; each Instantiate makes a new copy.
// References inside the template resolve inside the copy, others in the scene.
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<const TemplateSource> source) : source_(std::move(source)) {}

  bool IsSet() const { return source_ != nullptr; }
  const std::string& Name() const;
  // As the last child of parent, with the local place the template was authored with.
  SceneObject* Instantiate(SceneObject& parent) const;
  // As a top-level object at a world position and rotation (degrees).
  SceneObject* Instantiate(Scene& scene, Vec3 worldPosition, float rotation = 0.0f) const;

 private:
  std::shared_ptr<const TemplateSource> source_;
};

}  // namespace engine
