#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TakeOut.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

Scene::Scene(std::uint32_t seed)
    : random_(std::make_unique<Random>(seed)),
      ownPrefs_(std::make_unique<MemoryPrefsStore>()),
      ownPlatform_(std::make_unique<Platform>()) {}

Scene::~Scene() {
  // Tear down as a destroy of everything, so components unsubscribe from static events and
  // singletons let go of themselves.
  while (!roots_.empty()) DestroyTree(*roots_.back());
  for (auto& routine : routines_) routine->Stop();
  routines_.clear();
  FreeDestroyed();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  if (parent != nullptr && parent->IsDestroyed()) {
    // It goes with its parent: nothing of it runs, and it is freed at the end of the frame.
    Log::Error("'" + ref.Name() + "' was made under the destroyed '" + parent->Name() +
               "'; make it before destroying the parent, or at the top level");
    ref.MarkTreeDestroyed();
    destroyedObjects_.push_back(std::move(object));
    return ref;
  }
  ref.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  ref.RefreshActive(parent == nullptr || parent->activeInScene_);
  return ref;
}

void Scene::Destroy(SceneObject& object) {
  if (!object.IsDestroyed()) DestroyTree(object);
}

void Scene::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds <= 0.0f) return Destroy(object);
  delayedDestroys_.push_back({&object, time_ + delaySeconds});
}

void Scene::DestroyTree(SceneObject& object) {
  object.RefreshActive(false);
  // A "hidden" hook may itself have destroyed the object or one of its parents; that destroy
  // has done everything, "destroyed" hooks included, and they must run once only.
  if (object.IsDestroyed()) return;
  std::vector<Component*> components;
  std::function<void(SceneObject&)> collect = [&](SceneObject& node) {
    for (auto& component : node.components_) components.push_back(component.get());
    for (auto& child : node.children_) collect(*child);
  };
  collect(object);
  object.MarkTreeDestroyed();
  destroyedObjects_.push_back(TakeOut(object.Siblings(), object));
  for (Component* component : components) {
    component->StopAllRoutines();
    if (component->created_) component->OnDestroyed();
  }
}

void Scene::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  if (component.running_) component.SetRunning(false);
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  component.StopAllRoutines();
  if (component.created_) component.OnDestroyed();
  destroyedComponents_.push_back(TakeOut(component.object_->components_, component));
}

void Scene::Walk(const std::function<void(SceneObject&)>& visit) const {
  std::function<void(SceneObject&)> descend = [&](SceneObject& object) {
    visit(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) descend(*object.children_[i]);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) descend(*roots_[i]);
}

SceneObject* Scene::FindByName(std::string_view name) const {
  SceneObject* found = nullptr;
  Walk([&](SceneObject& object) {
    if (!found && object.Name() == name) found = &object;
  });
  return found;
}

SceneObject* Scene::FindByPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != top) continue;
    if (slash == std::string_view::npos) return root.get();
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::QueueFirstActivation(Component& component) {
  component.queuedForStart_ = true;
  startQueue_.emplace_back(&component);
}

void Scene::StopRoutinesOf(const Component& owner) {
  for (auto& routine : routines_)
    if (routine->owner == &owner && !routine->finished) routine->Stop();
}

void Scene::Tick(float dt) {
  ++frame_;
  time_ += dt;
  deltaTime_ = dt;
  GetPlatform().input.BeginFrame();
  for (auto& stage : inputStages_) stage();

  fixedAccumulator_ += dt;
  while (fixedAccumulator_ >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    ++fixedSteps_;
    for (auto& stage : fixedStages_) stage();
    ResumeRoutines(RoutineWait::FixedStep);
  }

  RunFirstActivations();
  CollectRunning();
  RunUpdates(false);
  ResumeRoutines(RoutineWait::NextFrame);
  RunUpdates(true);

  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
    if (entry.at > time_) return false;
    due.push_back(entry);
    return true;
  });
  for (auto& entry : due)
    if (SceneObject* object = entry.object.Get()) Destroy(*object);
  FreeDestroyed();

  for (auto& stage : renderStages_) stage();
}

void Scene::RunFirstActivations() {
  while (!startQueue_.empty()) {
    Component* component = startQueue_.front().Get();
    startQueue_.pop_front();
    if (component == nullptr) continue;
    component->queuedForStart_ = false;
    // A component hidden again before its turn waits for its next showing.
    if (component->started_ || !component->running_) continue;
    component->started_ = true;
    component->OnFirstActivated();
  }
}

void Scene::RunCreatedAndShown(const std::vector<Component*>& components) {
  std::vector<Handle<Component>> handles(components.begin(), components.end());
  for (const auto& handle : handles) {
    Component* component = handle.Get();
    if (component == nullptr || component->created_) continue;
    component->created_ = true;
    component->OnCreated();
  }
  for (const auto& handle : handles) {
    Component* component = handle.Get();
    if (component && component->enabled_ && !component->running_ && component->Object().IsActiveInScene())
      component->SetRunning(true);
  }
}

void Scene::CollectRunning() {
  updateList_.clear();
  for (const auto& root : roots_) CollectRunning(*root);
}

void Scene::CollectRunning(SceneObject& object) {
  if (!object.IsActiveInScene()) return;
  for (auto& component : object.components_)
    if (component->running_ && component->started_) updateList_.push_back(component.get());
  for (const auto& child : object.children_) CollectRunning(*child);
}

void Scene::RunUpdates(bool late) {
  // One list serves Update and LateUpdate: what stopped running in between is skipped, and what
  // started in between waits for the next frame as it would anyway. Raw pointers are safe:
  // nothing is freed before step 7 of this frame.
  for (Component* component : updateList_) {
    if (component->IsDestroyed() || !component->running_) continue;
    if (late)
      component->LateUpdate();
    else
      component->Update();
  }
}

void Scene::ResumeRoutines(RoutineWait kind) {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& routine = *routines_[i];
    if (routine.finished || routine.running) continue;
    bool due = false;
    if (kind == RoutineWait::FixedStep) {
      due = routine.wait == RoutineWait::FixedStep && fixedSteps_ > routine.waitFixed;
    } else if (frame_ > routine.waitFrame) {
      due = routine.wait == RoutineWait::NextFrame ||
            (routine.wait == RoutineWait::Seconds && time_ >= routine.resumeAt);
    }
    // Keep the state alive across the step: the step may append routines and move the vector.
    if (due) std::shared_ptr<RoutineState>(routines_[i])->Resume();
  }
  std::erase_if(routines_, [](const auto& routine) { return routine->finished; });
}

void Scene::FreeDestroyed() {
  // Freeing may destroy components that stop routines, so drain until nothing is left.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    auto objects = std::move(destroyedObjects_);
    auto components = std::move(destroyedComponents_);
    destroyedObjects_.clear();
    destroyedComponents_.clear();
  }
}

}  // namespace engine
