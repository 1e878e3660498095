#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneStatic.h"
#include "engine/core/TakeOut.h"

namespace engine {

Scene::Scene(Platform& platform, PrefsStore& prefs, std::uint32_t seed)
    : random_(std::make_unique<Random>(seed)), platform_(&platform), prefs_(&prefs) {
  SceneStatics::SceneBegan();
}

Scene::Scene(TreesOnly) : random_(std::make_unique<Random>(1)) {}

Scene::~Scene() {
  // Tear down as a destroy of everything, so components unsubscribe from static events and
  // singletons let go of themselves.
  // A "destroyed" hook may make new top-level objects; passes repeat until none is left.
  for (bool any = true; any;) {
    any = false;
    for (std::size_t i = roots_.slots.size(); i-- > 0;) {
      SceneObject* root = roots_.slots[i].get();
      if (root == nullptr || root->IsDestroyed()) continue;
      DestroyTree(*root);
      any = true;
    }
  }
  for (auto& routine : routines_) routine->Stop();
  routines_.clear();
  FreeDestroyed();
  // Last, once every component has let go: the game's statics start the next scene clean.
  if (platform_ != nullptr) SceneStatics::SceneEnded();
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
  (parent ? parent->children_ : roots_).Append(std::move(object));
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
  Snapshot<Component> components(componentSnapshots_);
  CollectComponents(object, components);
  object.MarkTreeDestroyed();
  destroyedObjects_.push_back(object.LeaveSiblings());
  for (std::size_t i = 0; i < components.Size(); ++i) EndDestroyed(*components[i]);
}

void Scene::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  if (component.running_) component.SetRunning(false);
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  EndDestroyed(component);
  destroyedComponents_.push_back(TakeOut(component.object_->components_, component));
}

void Scene::EndDestroyed(Component& component) {
  // A component still waiting for its first activation leaves the queue before it is freed.
  if (component.stage_ == Component::Stage::Queued) queuedDestroyed_ = true;
  index_.NoteDestroyed(component);
  component.StopAllRoutines();
  if (component.IsCreated()) component.OnDestroyed();
}

void Scene::CollectComponents(SceneObject& object, Snapshot<Component>& out) {
  for (auto& component : object.components_) out.Add(component.get());
  for (auto& child : object.children_.slots)
    if (child && !child->IsDestroyed()) CollectComponents(*child, out);
}

void Scene::CollectLive(const SiblingList& list, std::vector<SceneObject*>& out) {
  for (const auto& slot : list.slots)
    if (slot && !slot->IsDestroyed()) {
      out.push_back(slot.get());
      CollectLive(slot->children_, out);
    }
}

SceneObject* Scene::FindNamed(const SiblingList& list, std::string_view name) {
  for (const auto& slot : list.slots) {
    if (!slot || slot->IsDestroyed()) continue;
    if (slot->Name() == name) return slot.get();
    if (SceneObject* found = FindNamed(slot->children_, name)) return found;
  }
  return nullptr;
}

void Scene::Walk(const std::function<void(SceneObject&)>& visit) const {
  // The visits may destroy, move and make objects; the order is taken before the first one.
  // Nothing is freed before step 7, so the pointers stay valid while the walk runs.
  std::vector<SceneObject*> order;
  CollectLive(roots_, order);
  for (SceneObject* object : order)
    if (!object->IsDestroyed()) visit(*object);
}

SceneObject* Scene::FindByName(std::string_view name) const { return FindNamed(roots_, name); }

SceneObject* Scene::FindByPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  for (const auto& root : roots_.slots) {
    if (!root || root->IsDestroyed() || root->Name() != top) continue;
    if (slash == std::string_view::npos) return root.get();
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject& Scene::Root(std::size_t index) const {
  CloseRootGaps();
  if (index >= roots_.slots.size()) FailIndex("Root", index, roots_.slots.size(), "the scene");
  return *roots_.slots[index];
}

void Scene::CloseRootGaps() const { roots_.Close(); }

void Scene::QueueFirstActivation(Component& component) {
  component.stage_ = Component::Stage::Queued;
  startQueue_.emplace_back(&component);
}

void Scene::StopRoutinesOf(const Component& owner) {
  for (auto& routine : routines_)
    if (routine->owner == &owner && !routine->IsFinished()) routine->Stop();
}

void Scene::Tick(float dt) {
  ++frame_;
  time_ += dt;
  deltaTime_ = dt;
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
    Component* component = startQueue_.front();
    startQueue_.pop_front();
    if (component->IsDestroyed()) continue;
    if (component->stage_ != Component::Stage::Queued) continue;
    // A component hidden again before its turn waits for its next showing.
    if (!component->running_) {
      component->stage_ = Component::Stage::Created;
      continue;
    }
    component->stage_ = Component::Stage::Started;
    NoteRunningChanged();
    component->OnFirstActivated();
  }
}

void Scene::RunCreatedAndShown(const std::vector<Component*>& components) {
  // A hook may destroy a component further on in the list; raw pointers are safe, since nothing
  // is freed before step 7 of the frame.
  for (Component* component : components) {
    if (component->IsDestroyed() || component->IsCreated()) continue;
    component->stage_ = Component::Stage::Created;
    component->OnCreated();
  }
  for (Component* component : components) {
    if (!component->IsDestroyed() && component->enabled_ && !component->running_ &&
        component->Object().IsActiveInScene())
      component->SetRunning(true);
  }
}

void Scene::CollectRunning() {
  if (!runningChanged_) return;
  runningChanged_ = false;
  updateList_.clear();
  for (const auto& root : roots_.slots)
    if (root) CollectRunning(*root);
}

void Scene::CollectRunning(SceneObject& object) {
  if (!object.IsActiveInScene()) return;
  for (auto& component : object.components_)
    if (component->running_ && component->HasStarted()) updateList_.push_back(component.get());
  for (const auto& child : object.children_.slots)
    if (child) CollectRunning(*child);
}

void Scene::RunUpdates(bool late) {
  // One list serves Update and LateUpdate: what stopped running in between is skipped, and what
  // started in between waits for the next frame as it would anyway. Raw pointers are safe: a
  // component stops running before it is freed at step 7, and that gathers the list again.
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
    if (routine.phase != RoutinePhase::Suspended) continue;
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
  std::erase_if(routines_, [](const auto& routine) { return routine->IsFinished(); });
}

void Scene::CloseGaps() {
  std::vector<SceneObject*> lists = std::move(gappedLists_);
  gappedLists_.clear();
  for (SceneObject* parent : lists) {
    if (parent == nullptr)
      CloseRootGaps();
    else if (!parent->IsDestroyed())
      parent->CloseChildGaps();
  }
}

void Scene::ForgetDestroyed() {
  CloseGaps();
  index_.Prune();
}

namespace {

// The object's parents from the top level down, the object itself last.
std::vector<const SceneObject*> Chain(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) chain.push_back(at);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

template <class T>
std::size_t PlaceIn(const std::vector<std::unique_ptr<T>>& list, const T* item) {
  return std::find_if(list.begin(), list.end(),
                      [&](const std::unique_ptr<T>& entry) { return entry.get() == item; }) -
         list.begin();
}

}  // namespace

bool Scene::InSceneOrder(const Component& a, const Component& b) const {
  if (a.object_ == b.object_)
    return PlaceIn(a.object_->components_, &a) < PlaceIn(a.object_->components_, &b);
  const std::vector<const SceneObject*> chainA = Chain(*a.object_);
  const std::vector<const SceneObject*> chainB = Chain(*b.object_);
  std::size_t depth = 0;
  while (depth < chainA.size() && depth < chainB.size() && chainA[depth] == chainB[depth]) ++depth;
  // A parent's components come before its children's.
  if (depth == chainA.size()) return true;
  if (depth == chainB.size()) return false;
  // Gaps keep the order of the others, so slots compare as the scene orders them.
  return chainA[depth]->slot_ < chainB[depth]->slot_;
}

void Scene::FreeDestroyed() {
  // Freeing may destroy components that stop routines, so drain until nothing is left.
  // The lists keep their room from one frame to the next: handing a list of many thousand back
  // to the allocator right after the objects in it makes it sweep every block just freed.
  for (ForgetDestroyed(); !destroyedObjects_.empty() || !destroyedComponents_.empty(); ForgetDestroyed()) {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Component>> components;
    if (queuedDestroyed_) {
      std::erase_if(startQueue_, [](const Component* component) { return component->IsDestroyed(); });
      queuedDestroyed_ = false;
    }
    objects.swap(destroyedObjects_);
    components.swap(destroyedComponents_);
    objects.clear();
    components.clear();
    if (destroyedObjects_.empty()) destroyedObjects_.swap(objects);
    if (destroyedComponents_.empty()) destroyedComponents_.swap(components);
  }
}

}  // namespace engine
