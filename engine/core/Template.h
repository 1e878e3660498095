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
  // Where a top-level copy stands.
  struct Placement {
    Vec3 worldPosition;
    float rotation = 0.0f;
  };
  // Builds a new copy named Name() + "(Clone)" under parent (or at the top level, placed), runs
  // "created" and "shown" inside the call, already in place, and queues the first activations.
  virtual SceneObject* Build(Scene& scene, SceneObject* parent, const Placement* placement) const = 0;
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
