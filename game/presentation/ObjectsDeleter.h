#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// A one-line action for scene data: destroys a list of objects (a used-up hint, a sign that has
// done its work).
class ObjectsDeleter : public engine::Component {
 public:
  // Destroyed in list order; one already gone is passed over.
  std::vector<engine::Handle<engine::SceneObject>> objects;

  void DeleteObjects();

  static void Describe(engine::TypeBuilder<ObjectsDeleter>& type);
};

}  // namespace game
