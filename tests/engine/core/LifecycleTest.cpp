#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Component;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;

// Writes every hook call into a shared journal as "name:hook".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnFirstActivated() override { Note("first"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string name_;
};

TEST(Lifecycle, AComponentAddedToAnActiveObjectIsCreatedShownThenFirstActivatedInTheNextFrame) {
  std::vector<std::string> journal;
  Scene scene;
  scene.CreateObject("a").Add<Recorder>(journal, "a");
  // Created and shown have run by the time Add returns, without a Tick. First activation is left
  // for the frame, where it comes before that frame's update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:shown"}));
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:shown", "a:first", "a:update", "a:late"}));
}

TEST(Lifecycle, UpdatesRunDepthFirstInSceneOrder) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& a = scene.CreateObject("a");
  scene.CreateObject("a1", &a).Add<Recorder>(journal, "a1");
  scene.CreateObject("b").Add<Recorder>(journal, "b");
  // The parent gets its recorder last, after a1 and b have theirs, so a pass that followed the
  // order of adding would give a1, b, a and fail.
  a.Add<Recorder>(journal, "a");
  scene.Tick(0.1f);
  journal.clear();
  scene.Tick(0.1f);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:update", "a1:update", "b:update", "a:late", "a1:late", "b:late"}));
}

TEST(Lifecycle, HidingAParentHidesItsChildrenAndShowingAgainDoesNotRepeatFirstActivation) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& parent = scene.CreateObject("p");
  scene.CreateObject("c", &parent).Add<Recorder>(journal, "c");
  scene.Tick(0.1f);
  journal.clear();
  parent.Hide();
  // The two queries differ here: IsShown reports the child's own flag, which hiding the parent
  // leaves set, while IsActiveInScene also depends on the parent.
  EXPECT_FALSE(parent.Child(0).IsActiveInScene());
  EXPECT_TRUE(parent.Child(0).IsShown());
  scene.Tick(0.1f);
  parent.Show();
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:hidden", "c:shown", "c:update", "c:late"}));
}

TEST(Lifecycle, AComponentOnAHiddenObjectWaitsForItsFirstShowingToActivate) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& object = scene.CreateObject("o");
  object.Hide();
  object.Add<Recorder>(journal, "o");
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"o:created"}));
  object.Show();
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"o:created", "o:shown", "o:first", "o:update", "o:late"}));
}

TEST(Lifecycle, ADisabledComponentDoesNotRunButItsObjectStaysActive) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& object = scene.CreateObject("o");
  auto& recorder = object.Add<Recorder>(journal, "o");
  scene.Tick(0.1f);
  journal.clear();
  // Disabling sends the hidden hook even though the object stays shown: the hooks follow the
  // component's own active state, which needs both an enabled component and an active object.
  recorder.SetEnabled(false);
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"o:hidden"}));
  EXPECT_TRUE(object.IsActiveInScene());
}

// Starts another component from its first activation: it must start in the same pass.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
  // Runs in the middle of the first-activation pass. Add calls created and shown on the new
  // Recorder before it returns, and its first activation joins the pass under way.
  void OnFirstActivated() override {
    journal_.push_back("spawner:first");
    Object().GetScene().CreateObject("late").Add<Recorder>(journal_, "late");
  }

 private:
  std::vector<std::string>& journal_;
};

TEST(Lifecycle, FirstActivationsQueuedDuringThePassRunInTheSamePass) {
  std::vector<std::string> journal;
  Scene scene;
  scene.CreateObject("s").Add<Spawner>(journal);
  scene.Tick(0.1f);
  // Guards the reads by index below. The journal must start with spawner:first, late:created,
  // late:shown, late:first; what follows in the frame is left open.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[0], "spawner:first");
  EXPECT_EQ(journal[3], "late:first");
}

TEST(Destroy, DestroyedObjectsLeaveEverySearchAtOnceAndGetTheirHooksInOrder) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& object = scene.CreateObject("gone");
  scene.CreateObject("child", &object).Add<Recorder>(journal, "child");
  scene.Tick(0.1f);
  journal.clear();
  engine::Handle<SceneObject> handle(&object);
  scene.Destroy(object);
  // No Tick separates Destroy from these checks, so the hooks, searches, handle and root count
  // must change within the call. Destroying the root takes its child along.
  EXPECT_EQ(journal, (std::vector<std::string>{"child:hidden", "child:destroyed"}));
  EXPECT_EQ(scene.FindByName("gone"), nullptr);
  EXPECT_EQ(scene.FindByName("child"), nullptr);
  EXPECT_EQ(scene.FindFirstActive<Recorder>(), nullptr);
  EXPECT_FALSE(handle);
  EXPECT_EQ(scene.RootCount(), 0u);
}

// Destroys the object it sits on during Update and keeps touching its own members after: the
// memory must stay valid until the end of the frame.
class SelfDestroyer : public Component {
 public:
  explicit SelfDestroyer(bool& sawItselfDestroyed) : saw_(sawItselfDestroyed) {}
  void Update() override {
    GetScene().Destroy(Object());
    saw_ = Object().IsDestroyed() && IsDestroyed();
  }

 private:
  bool& saw_;
};

TEST(Destroy, AComponentThatDestroysItsOwnObjectMidUpdateKeepsValidMemoryUntilTheFrameEnds) {
  Scene scene;
  bool sawItselfDestroyed = false;
  auto& destroyer = scene.CreateObject("d").Add<SelfDestroyer>(sawItselfDestroyed);
  engine::Handle<Component> handle(&destroyer);
  // Taken before the tick because destroyer dangles once the frame has ended. The checks after it
  // use the lifetime record and the handle, not the component.
  std::weak_ptr<engine::Lifetime> lifetime = destroyer.GetLifetime();
  scene.Tick(0.1f);
  EXPECT_TRUE(sawItselfDestroyed);
  EXPECT_FALSE(handle);
  // The record outlives the component it describes. This must be an assert: on an expired pointer
  // lock() returns null, and the next line would dereference it.
  ASSERT_FALSE(lifetime.expired());
  EXPECT_TRUE(lifetime.lock()->freed);
}

TEST(Destroy, ADelayedDestroyHappensOnceTheDelayHasPassed) {
  Scene scene;
  SceneObject& object = scene.CreateObject("timed");
  scene.Destroy(object, 1.0f);
  scene.Tick(0.5f);
  EXPECT_NE(scene.FindByName("timed"), nullptr);
  // 0.5 + 0.5 is exactly 1.0 in binary floating point, so this tick checks that a delay counts as
  // over when it is reached, not only when it is exceeded.
  scene.Tick(0.5f);
  EXPECT_EQ(scene.FindByName("timed"), nullptr);
}

TEST(Destroy, DestroyingOneComponentKeepsItsObject) {
  std::vector<std::string> journal;
  Scene scene;
  SceneObject& object = scene.CreateObject("o");
  auto& recorder = object.Add<Recorder>(journal, "r");
  scene.Tick(0.1f);
  journal.clear();
  scene.Destroy(recorder);
  scene.Tick(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:hidden", "r:destroyed"}));
  EXPECT_EQ(object.Get<Recorder>(), nullptr);
  EXPECT_EQ(scene.FindByName("o"), &object);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPositionOrTheLocalOne) {
  Scene scene;
  SceneObject& a = scene.CreateObject("a");
  a.SetLocalPosition({10, 0, 0});
  SceneObject& b = scene.CreateObject("b");
  b.SetLocalPosition({0, 5, 0});
  SceneObject& item = scene.CreateObject("item", &a);
  item.SetLocalPosition({1, 1, 0});

  // true keeps the world position: a at (10, 0) plus the local (1, 1) gives (11, 1). Under b at
  // (0, 5) the local position must then become (11, -4).
  item.SetParent(&b, true);
  EXPECT_EQ(item.WorldPosition(), (engine::Vec3{11, 1, 0}));
  EXPECT_EQ(item.LocalPosition(), (engine::Vec3{11, -4, 0}));

  // false keeps the local position, so the item jumps in the world: a's (10, 0) plus (11, -4)
  // gives (21, -4).
  item.SetParent(&a, false);
  EXPECT_EQ(item.LocalPosition(), (engine::Vec3{11, -4, 0}));
  EXPECT_EQ(item.WorldPosition(), (engine::Vec3{21, -4, 0}));
}

TEST(Hierarchy, ParentRotationAndScaleApplyToChildren) {
  Scene scene;
  SceneObject& parent = scene.CreateObject("p");
  parent.SetLocalRotation(90.0f);
  parent.SetLocalScale({2, 2, 1});
  SceneObject& child = scene.CreateObject("c", &parent);
  child.SetLocalPosition({1, 0, 0});
  // The child's offset (1, 0) is doubled to (2, 0) and turned by 90 degrees to (0, 2). The
  // tolerance takes up the rounding of sine and cosine.
  EXPECT_NEAR(child.WorldPosition().x, 0.0f, 1e-5f);
  EXPECT_NEAR(child.WorldPosition().y, 2.0f, 1e-5f);
  child.SetWorldPosition({0, 4, 0});
  // The way back undoes both: (0, 4) turned by -90 degrees is (4, 0), and halved it is (2, 0).
  EXPECT_NEAR(child.LocalPosition().x, 2.0f, 1e-5f);
}

TEST(Hierarchy, MovingAnObjectUnderItsOwnChildIsRefusedWithTheRemedy) {
  Scene scene;
  engine::Log::Capture log;
  SceneObject& top = scene.CreateObject("top");
  SceneObject& child = scene.CreateObject("child", &top);
  // Accepting this would close a loop, with top and child each the parent of the other, and a walk
  // up the parents would never reach a root. top therefore stays a root.
  top.SetParent(&child);
  EXPECT_EQ(top.Parent(), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("move the child out first"), std::string::npos);
}

TEST(Hierarchy, SiblingOrderDecidesDrawingOrderAndCanBeChanged) {
  Scene scene;
  SceneObject& panel = scene.CreateObject("panel");
  SceneObject& a = scene.CreateObject("a", &panel);
  scene.CreateObject("b", &panel);
  scene.CreateObject("c", &panel);
  a.SetAsLastSibling();
  EXPECT_EQ(panel.Child(2).Name(), "a");
  a.SetSiblingIndex(0);
  EXPECT_EQ(panel.Child(0).Name(), "a");
  EXPECT_EQ(a.SiblingIndex(), 0);
}

TEST(Hierarchy, ObjectsAreFoundByNameAndByPath) {
  Scene scene;
  SceneObject& canvas = scene.CreateObject("Canvas");
  SceneObject& bag = scene.CreateObject("Bag", &canvas);
  SceneObject& slot = scene.CreateObject("Slot", &bag);
  EXPECT_EQ(scene.FindByPath("Canvas/Bag/Slot"), &slot);
  EXPECT_EQ(canvas.Find("Bag/Slot"), &slot);
  EXPECT_EQ(scene.FindByPath("Canvas/Missing"), nullptr);
  EXPECT_EQ(scene.FindByName("Slot"), &slot);
  EXPECT_EQ(slot.Path(), "Canvas/Bag/Slot");
}

TEST(Hierarchy, FindFirstActiveSkipsHiddenObjectsAndDisabledComponents) {
  std::vector<std::string> journal;
  Scene scene;
  // The two recorders to be skipped come before the match in scene order, so a search that ignored
  // either condition would return one of them instead.
  SceneObject& hidden = scene.CreateObject("hidden");
  hidden.Add<Recorder>(journal, "h");
  hidden.Hide();
  auto& disabled = scene.CreateObject("disabled").Add<Recorder>(journal, "d");
  disabled.SetEnabled(false);
  auto& active = scene.CreateObject("active").Add<Recorder>(journal, "a");
  EXPECT_EQ(scene.FindFirstActive<Recorder>(), &active);
}

}  // namespace

namespace {

// Destroys its own object from its "hidden" hook and counts its "destroyed" calls.
class DestroyOnHide : public engine::Component {
 public:
  explicit DestroyOnHide(int& destroyedCalls) : calls_(destroyedCalls) {}
  // Destroy sends this hook, and the hook calls Destroy on the same object again, so the second
  // call runs inside the first.
  void OnHidden() override { GetScene().Destroy(Object()); }
  void OnDestroyed() override { ++calls_; }

 private:
  int& calls_;
};

TEST(Destroy, AHiddenHookThatDestroysItsOwnObjectStillGetsOneDestroyedCall) {
  int calls = 0;
  tidepaw_test::HeadlessScene scene;
  engine::SceneObject& object = scene.CreateObject("o");
  object.Add<DestroyOnHide>(calls);
  scene.Destroy(object);
  scene.Tick(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST(Destroy, AnObjectMadeUnderADestroyedParentNeverRuns) {
  std::vector<std::string> journal;
  tidepaw_test::HeadlessScene scene;
  engine::Log::Capture log;
  engine::SceneObject& parent = scene.CreateObject("gone");
  scene.Destroy(parent);
  scene.CreateObject("late", &parent).Add<Recorder>(journal, "late");
  scene.Tick(0.1f);
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("destroyed 'gone'"), std::string::npos);
}

// In its first Update, makes an object with a Recorder and ends it in the same frame, by
// destroying the object or only the Recorder: the Recorder waits for a first activation that
// must never come, after its memory is gone.
class MakeAndEnd : public engine::Component {
 public:
  MakeAndEnd(std::vector<std::string>& journal, bool wholeObject)
      : journal_(journal), wholeObject_(wholeObject) {}
  // By the time Update runs, this frame's first activations are over, so the new Recorder waits
  // for the next frame's pass.
  void Update() override {
    if (done_) return;
    done_ = true;
    engine::SceneObject& made = GetScene().CreateObject("made");
    auto& recorder = made.Add<Recorder>(journal_, "made");
    if (wholeObject_)
      GetScene().Destroy(made);
    else
      GetScene().Destroy(recorder);
  }

 private:
  std::vector<std::string>& journal_;
  bool wholeObject_;
  bool done_ = false;
};

TEST(Destroy, AComponentDestroyedBeforeItsFirstActivationNeverGetsOneAfterItIsFreed) {
  for (const bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
    std::vector<std::string> journal;
    tidepaw_test::HeadlessScene scene;
    scene.CreateObject("maker").Add<MakeAndEnd>(journal, wholeObject);
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"made:created", "made:shown", "made:hidden", "made:destroyed"}));
  }
}

// Shows another object when it is shown: the walk that shows this object's components goes on
// after a walk of many more has run inside it.
class ShowsOther : public engine::Component {
 public:
  explicit ShowsOther(engine::SceneObject& other) : other_(other) {}
  void OnShown() override { other_.Show(); }

 private:
  engine::SceneObject& other_;
};

TEST(Lifecycle, AShowingInsideAShowingLeavesTheOuterWalkWhole) {
  std::vector<std::string> journal;
  tidepaw_test::HeadlessScene scene;
  engine::SceneObject& crowd = scene.CreateObject("crowd");
  crowd.Hide();
  for (int i = 0; i < 200; ++i)
    scene.CreateObject("c" + std::to_string(i), &crowd).Add<Recorder>(journal, "c");
  engine::SceneObject& outer = scene.CreateObject("outer");
  outer.Hide();
  outer.Add<ShowsOther>(crowd);
  outer.Add<Recorder>(journal, "outer");
  for (int i = 0; i < 200; ++i)
    scene.CreateObject("o" + std::to_string(i), &outer).Add<Recorder>(journal, "o");
  journal.clear();
  outer.Show();
  ASSERT_EQ(journal.size(), 401u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c:shown"), 200);
  EXPECT_EQ(journal[200], "outer:shown");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "o:shown"), 200);
}

}  // namespace
