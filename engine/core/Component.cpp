#include "engine/core/Component.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Scene& Component::GetScene() const { return object_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation, or while the object is inactive, only the flag changes and no hook runs.
  if (IsCreated() && !IsDestroyed() && object_->IsActiveInScene() && running_ != enabled) SetRunning(enabled);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && object_->IsActiveInScene();
}

void Component::SetRunning(bool running) {
  running_ = running;
  GetScene().NoteRunningChanged();
  if (running) {
    OnShown();
    if (stage_ == Stage::Created && !IsDestroyed()) GetScene().QueueFirstActivation(*this);
  } else {
    StopAllRoutines();
    OnHidden();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Log::Error("a routine of '" + object_->Path() +
               "' was not started: its object is hidden or the component is disabled; show it first");
    return {};
  }
  std::shared_ptr<RoutineState> state = std::move(routine.state_);
  state->owner = this;
  startedRoutines_ = true;
  state->scene = &GetScene();
  GetScene().Adopt(state);
  RoutineHandle handle(state);
  // The first step runs here, so owner and scene must already be set.
  state->Resume();
  return handle;
}

void Component::StopAllRoutines() {
  if (object_ != nullptr && startedRoutines_) GetScene().StopRoutinesOf(*this);
}

}  // namespace engine
