#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;
class SceneObject;

// Base of every behaviour attached to a scene object. The engine calls the hooks below; each
// says when it runs and what exists then.
class Component : public Tracked {
 public:
  virtual ~Component();

  SceneObject& Object() const { return *object_; }
  Scene& GetScene() const;

  // A component runs only while it is enabled and its object is active in the scene.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  // Runs the routine's first step now, inside this call, and schedules the rest. A routine needs
  // an active, enabled owner; starting one on a hidden object is refused with an error line.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Created: once, right after the object was instantiated; every object of the same load or
  // copy exists and its fields and references are set. Singletons register here.
  virtual void OnCreated() {}
  // Shown: each time the component starts to run (object active in the scene and enabled), also
  // inside the instantiation when the object is active then.
  virtual void OnShown() {}
  // First activated: once, before the first Update. At scene load this runs after every object
  // was created and shown; for later copies it runs in the next frame.
  virtual void OnFirstActivated() {}
  // Every frame while running, in scene order (depth first).
  virtual void Update() {}
  // Every frame while running, after all per-frame work and routines.
  virtual void LateUpdate() {}
  // Hidden: each time the component stops running; its routines have already ended.
  virtual void OnHidden() {}
  // Destroyed: once, when the component or its object is destroyed. Unsubscribe here. Memory
  // stays valid until the end of the frame.
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class Scene;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // "shown" was called and "hidden" not since
  bool started_ = false;
  bool queuedForStart_ = false;

  void SetRunning(bool running);
};

}  // namespace engine
