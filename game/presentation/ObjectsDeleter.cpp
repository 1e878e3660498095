/*
 * Destroys the listed objects through the scene, testing each handle first; the list is not
 * cleared, so a repeated call relies on that test.
 */
#include "game/presentation/ObjectsDeleter.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"

namespace game {

void ObjectsDeleter::DeleteObjects() {
  for (const engine::Handle<engine::SceneObject>& object : objects)
    if (object) GetScene().Destroy(*object);
}

void ObjectsDeleter::Describe(engine::TypeBuilder<ObjectsDeleter>& type) {
  type.Field("objects", &ObjectsDeleter::objects).Operation("DeleteObjects", &ObjectsDeleter::DeleteObjects);
}

}  // namespace game
