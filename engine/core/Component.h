#pragma once

#include <cstddef>
#include <string>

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
  bool HasStarted() const { return stage_ == Stage::Started; }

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

  Component() = default;
  // A template copy's components are copied from the template's prototype, which never ran: a
  // copy takes the authored state (fields and whether it is enabled) and none of the lifecycle.
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
  Component& operator=(const Component& other) {
    enabled_ = other.enabled_;
    return *this;
  }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class ComponentIndex;

  // How far the lifecycle has come; it only moves forward, except that a first activation
  // whose turn finds the component hidden again goes back to waiting for the next showing.
  enum class Stage {
    Attached,  // "created" has not run yet
    Created,   // created; no first activation waits
    Queued,    // the first activation waits in the scene's queue
    Started,   // the first activation has run
  };

  bool IsCreated() const { return stage_ != Stage::Attached; }

  SceneObject* object_ = nullptr;
  Stage stage_ = Stage::Attached;
  bool enabled_ = true;
  bool running_ = false;  // "shown" was called and "hidden" not since
  // Whether a routine was ever started here, so that a destroy of a component without any need
  // not look through the scene's routines.
  bool startedRoutines_ = false;
  // The component's exact type's place in the scene's ComponentIndex, and its own place there.
  std::size_t indexKind_ = static_cast<std::size_t>(-1);
  std::size_t indexSlot_ = 0;

  void SetRunning(bool running);
};

}  // namespace engine
