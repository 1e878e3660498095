#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Snapshot.h"

namespace engine {

class Platform;
class PrefsStore;
class Random;

// The running scene: its objects, the frame loop, game time, routines and the random source.
//
// One Tick(dt):
//   1. input stages        2. fixed steps (0.02 s), FixedStep routines after each
//   3. first activations   4. Update            5. routines (next frame / seconds)
//   6. LateUpdate          7. due destroys, then freeing of destroyed objects
//   8. render stages
class Scene {
 public:
  static constexpr float kFixedStep = 0.02f;

  // A scene that runs on the caller's machine services and saves to the caller's store; both
  // outlive it. The caller also plugs the platform into the frame (Platform::AttachTo).
  Scene(Platform& platform, PrefsStore& prefs, std::uint32_t seed = 1);
  // A scene that only keeps built trees, to copy from (a template's prototype) or to check, and
  // never runs: it has no platform and no store, so nothing may start in it.
  struct TreesOnly {};
  explicit Scene(TreesOnly);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- Objects -------------------------------------------------------------------------------
  // A new, shown object with no components, at the top level or as the last child of parent.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Live top-level objects only, like SceneObject::ChildCount and Child.
  std::size_t RootCount() const { return roots_.Count(); }
  SceneObject& Root(std::size_t index) const;
  // Destroys the object and its children: hides them, calls "destroyed" on their components at
  // once and takes them out of every search; memory is freed at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(SceneObject& object, float delaySeconds);
  // Destroys one component; its object stays.
  void Destroy(Component& component);

  // The first object of that name, depth first in scene order; destroyed objects are gone.
  SceneObject* FindByName(std::string_view name) const;
  // A path "Top/Child/Grandchild" from a top-level object.
  SceneObject* FindByPath(std::string_view path) const;
  // The first component that is a T (or derived), active and enabled, in scene order: depth first,
  // a parent's components before its children's, an object's in the order they were added.
  template <class T>
  T* FindFirstActive() const {
    T* found = nullptr;
    const Component* foundComponent = nullptr;
    index_.ForEach<T>([&](const Component& component, T& typed) {
      if (!component.IsActiveAndEnabled()) return;
      if (foundComponent != nullptr && !InSceneOrder(component, *foundComponent)) return;
      found = &typed;
      foundComponent = &component;
    });
    return found;
  }
  // Visits every object that is live when the walk begins, depth first in the scene order of that
  // moment, each exactly once; one destroyed before its turn is passed over, one made during the
  // walk is not visited, and one moved during the walk is visited at its old place.
  void Walk(const std::function<void(SceneObject&)>& visit) const;

  // --- Frame loop ----------------------------------------------------------------------------
  void Tick(float dt);
  // Runs the first activations now; the loader calls it at scene load.
  void RunFirstActivations();
  // For a freshly built tree: "created" on every component, then "shown" on those that run.
  void RunCreatedAndShown(const std::vector<Component*>& components);
  float Time() const { return time_; }
  // The dt of the frame being run; 0 before the first Tick.
  float DeltaTime() const { return deltaTime_; }
  std::uint64_t FrameCount() const { return frame_; }
  std::uint64_t FixedStepCount() const { return fixedSteps_; }
  Random& GetRandom() { return *random_; }
  // The preference store the scene's components save to.
  PrefsStore& Prefs() { return *prefs_; }
  // The machine services the scene runs on.
  Platform& GetPlatform() { return *platform_; }

  // Extra work plugged into the frame by the platform layers (input at step 1, fixed-step
  // physics at step 2, drawing at step 8).
  void AddInputStage(std::function<void()> stage) { inputStages_.push_back(std::move(stage)); }
  void AddFixedStage(std::function<void()> stage) { fixedStages_.push_back(std::move(stage)); }
  void AddRenderStage(std::function<void()> stage) { renderStages_.push_back(std::move(stage)); }

  // Every object and component ever made lives in this scene; a component reaches it here.
  void QueueFirstActivation(Component& component);
  void Adopt(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }
  void StopRoutinesOf(const Component& owner);

  // What an engine subsystem keeps for this scene (its running cameras and canvases, this
  // frame's presses): made at the first call and kept until the scene is gone, so each scene
  // has its own and nothing of one scene leaks into the next.
  template <class T>
  T& Slot() {
    std::shared_ptr<void>& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class SceneObject;
  friend class Component;

  struct DelayedDestroy {
    Handle<SceneObject> object;
    float at;
  };

  void DestroyTree(SceneObject& object);
  // Something that decides the update list changed: a component started or stopped running, had
  // its first activation, or an object moved in the scene order. The list is gathered again at
  // the next frame's step 4, not walked every frame.
  void NoteRunningChanged() { runningChanged_ = true; }
  void CollectRunning();
  void CollectRunning(SceneObject& object);
  void RunUpdates(bool late);
  void ResumeRoutines(RoutineWait wait);
  // Whether a comes before b in scene order.
  bool InSceneOrder(const Component& a, const Component& b) const;
  void ForgetDestroyed();
  static void CollectComponents(SceneObject& object, Snapshot<Component>& out);
  // What a component just marked destroyed goes through, by itself or with its object: it leaves
  // the first-activation queue and the index, its routines end and its "destroyed" hook runs.
  void EndDestroyed(Component& component);
  static void CollectLive(const SiblingList& list, std::vector<SceneObject*>& out);
  static SceneObject* FindNamed(const SiblingList& list, std::string_view name);
  void CloseRootGaps() const;
  void CloseGaps();
  void FreeDestroyed();

  // Mutable so that reading a top-level object by index may close the gaps first.
  mutable SiblingList roots_;
  // The lists with gaps to close at step 7: those objects' children, the top level for nullptr.
  // Raw pointers are safe: nothing is freed before the gaps are closed.
  std::vector<SceneObject*> gappedLists_;
  std::vector<std::unique_ptr<SceneObject>> destroyedObjects_;
  std::vector<std::unique_ptr<Component>> destroyedComponents_;
  ComponentIndex index_;
  // Raw pointers: a queued component that is destroyed leaves the queue before it is freed.
  std::deque<Component*> startQueue_;
  bool queuedDestroyed_ = false;
  // The stacks that snapshots of component and child lists live on while hooks run.
  std::vector<Component*> componentSnapshots_;
  std::vector<SceneObject*> objectSnapshots_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::function<void()>> inputStages_;
  std::vector<std::function<void()>> fixedStages_;
  std::vector<std::function<void()>> renderStages_;
  std::vector<Component*> updateList_;
  bool runningChanged_ = true;
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
  std::unique_ptr<Random> random_;
  // Null in a scene of trees only.
  Platform* platform_ = nullptr;
  PrefsStore* prefs_ = nullptr;
  float time_ = 0.0f;
  float deltaTime_ = 0.0f;
  float fixedAccumulator_ = 0.0f;
  std::uint64_t frame_ = 0;
  std::uint64_t fixedSteps_ = 0;
};

}  // namespace engine
