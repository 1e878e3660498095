#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Component;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// Sets its flag when it dies; held as a routine local it tells whether the routine's frame was
// torn down.
class Guard {
 public:
  explicit Guard(bool& died) : died_(&died) {}
  // Clears the source, so a moved-from guard doesn't set the flag. A Guard passed to a coroutine
  // is moved into its frame, and without this the dying parameter would report the frame as freed
  // at once.
  Guard(Guard&& other) noexcept : died_(std::exchange(other.died_, nullptr)) {}
  Guard& operator=(Guard&&) = delete;
  ~Guard() {
    if (died_) *died_ = true;
  }

 private:
  bool* died_;
};

// Journals each routine step as "frame:what". Its own hooks are journaled only on request, and a
// test can hand it one action to run in its next Update or LateUpdate.
class Walker : public Component {
 public:
  explicit Walker(Journal& journal) : journal_(journal) {}

  void Update() override {
    if (noteHooks) Note("update");
    // Empties the member before the call, so the action runs in one frame only, though Update runs
    // in each one. The note above comes first, which fixes 1:update before what the action
    // journals.
    if (duringUpdate) std::exchange(duringUpdate, nullptr)(*this);
  }
  void LateUpdate() override {
    if (noteHooks) Note("late");
    if (duringLate) std::exchange(duringLate, nullptr)(*this);
  }

  engine::Routine Forever(bool& localDied) {
    Guard guard(localDied);
    for (int step = 1;; ++step) {
      Note("step" + std::to_string(step));
      co_await engine::NextFrame();
    }
  }

  engine::Routine Once() {
    Note("once");
    co_return;
  }

  engine::Routine StartForeverAfter(bool fixedStep, bool& localDied) {
    if (fixedStep)
      co_await engine::FixedStep();
    else
      co_await engine::NextFrame();
    Note("carrier");
    StartRoutine(Forever(localDied));
  }

  engine::Routine WakeAfter(float seconds) {
    co_await engine::Seconds(seconds);
    Note("woke");
  }

  engine::Routine EveryFixedStep() {
    for (;;) {
      co_await engine::FixedStep();
      Note("fixed step");
    }
  }

  engine::Routine StopsItselfInSecondStep(bool& localDied) {
    Guard guard(localDied);
    Note("step1");
    co_await engine::NextFrame();
    Note("before stop");
    // The test fills handle after StartRoutine returns, which is after the first step; that is why
    // the stop waits for the second one.
    handle.Stop();
    Note("after stop");
    // The stop takes hold at this suspension, so the line below it must never be journaled.
    co_await engine::NextFrame();
    Note("resumed after stop");
  }

  engine::Routine DestroysOwnerInStep(int step, void (*destroy)(Walker&), bool& localDied) {
    Guard guard(localDied);
    for (int current = 1;; ++current) {
      if (current == step) {
        destroy(*this);
        // Reads its own component and object after the destroy: both must still be valid.
        Note("after destroy of " + Object().Name());
      }
      co_await engine::NextFrame();
    }
  }

  // The parameter lives in the coroutine frame from the call on, even if the body never starts. A
  // local guard, as in Forever, would not exist until the first step.
  engine::Routine Holding(Guard) { co_await engine::NextFrame(); }

  // Frame 0 is the time before the first Tick, so a step run by StartRoutine right after setup
  // reads 0:step1.
  void Note(const std::string& what) {
    journal_.push_back(std::to_string(GetScene().FrameCount()) + ":" + what);
  }

  bool noteHooks = false;
  std::function<void(Walker&)> duringUpdate;
  std::function<void(Walker&)> duringLate;
  engine::RoutineHandle handle;

 private:
  Journal& journal_;
};

// A walker on object "w" under a parent "p", both shown.
// What the routines write to is declared first, so it outlives the scene's teardown.
struct Stage {
  Journal journal;
  bool localDied = false;
  Scene scene;
  // Members are built from top to bottom and each initializer from here on uses ones above it, so
  // the order must stay.
  SceneObject& parent = scene.CreateObject("p");
  SceneObject& object = scene.CreateObject("w", &parent);
  Walker& walker = object.Add<Walker>(journal);
};

TEST(Routine, TheFirstStepRunsInsideStartRoutineAndNotWhenTheRoutineIsMade) {
  Stage s;
  engine::Routine routine = s.walker.Forever(s.localDied);
  EXPECT_EQ(s.journal, Journal{});
  engine::RoutineHandle handle = s.walker.StartRoutine(std::move(routine));
  EXPECT_EQ(s.journal, Journal{"0:step1"});
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_FALSE(s.localDied);
}

TEST(Routine, ARoutineThatEndsInItsFirstStepIsNoLongerRunningWhenStartRoutineReturns) {
  Stage s;
  engine::RoutineHandle handle = s.walker.StartRoutine(s.walker.Once());
  EXPECT_EQ(s.journal, Journal{"0:once"});
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(handle);
}

struct NextFrameCase {
  const char* startedFrom;
  std::function<void(Walker&, bool& localDied)> arrange;
  Journal firstTwoFrames;
};

// The cases start Forever at different points of a frame, and step2 must fall in the next frame's
// pass, never in a pass still to come in the same frame. Started by a fixed step in frame 1, for
// example, step1 comes before 1:update, yet step2 waits for frame 2.
TEST(Routine, NextFrameResumesInTheNextFramesRoutinePassBetweenUpdateAndLateUpdate) {
  const auto startForever = [](Walker& w, bool& died) { w.StartRoutine(w.Forever(died)); };
  const std::vector<NextFrameCase> cases = {
      {"between frames",
       startForever,
       {"0:step1", "1:update", "1:step2", "1:late", "2:update", "2:step3", "2:late"}},
      {"Update",
       [&](Walker& w, bool& died) { w.duringUpdate = [&](Walker& self) { startForever(self, died); }; },
       {"1:update", "1:step1", "1:late", "2:update", "2:step2", "2:late"}},
      {"LateUpdate",
       [&](Walker& w, bool& died) { w.duringLate = [&](Walker& self) { startForever(self, died); }; },
       {"1:update", "1:late", "1:step1", "2:update", "2:step2", "2:late"}},
      {"another routine's step",
       [](Walker& w, bool& died) { w.StartRoutine(w.StartForeverAfter(false, died)); },
       {"1:update", "1:carrier", "1:step1", "1:late", "2:update", "2:step2", "2:late"}},
      {"a fixed-step routine earlier in the same frame",
       [](Walker& w, bool& died) { w.StartRoutine(w.StartForeverAfter(true, died)); },
       {"1:carrier", "1:step1", "1:update", "1:late", "2:update", "2:step2", "2:late"}},
  };
  for (const NextFrameCase& c : cases) {
    SCOPED_TRACE(c.startedFrom);
    Stage s;
    s.walker.noteHooks = true;
    c.arrange(s.walker, s.localDied);
    // One fixed step in each of the two frames.
    s.scene.Tick(0.025f);
    s.scene.Tick(0.025f);
    EXPECT_EQ(s.journal, c.firstTwoFrames);
  }
}

// Durations are sums of powers of two so that game time adds up exactly.
struct SecondsCase {
  const char* what;
  std::vector<float> ticksBeforeStart;
  float seconds;
  std::vector<float> ticksAfterStart;
  Journal wakes;
};

// Wakes are traced by summing ticks. In the just-short case 0.25 + 0.125 is 0.375, and the third
// tick reaches 0.5, so it wakes in frame 3. In the last case the wait begins at 0.75 and ends at
// 1.25, which frame 3 reaches; the earlier 0.75 must not count.
TEST(Routine, SecondsResumesInTheFirstRoutinePassWhereGameTimeHasReachedTheWaitsEnd) {
  const std::vector<SecondsCase> cases = {
      {"reached exactly in one tick", {}, 0.5f, {0.5f, 0.5f}, {"1:woke"}},
      {"overshot in one tick", {}, 0.5f, {2.0f}, {"1:woke"}},
      {"reached exactly after two ticks", {}, 0.5f, {0.25f, 0.25f, 0.25f}, {"2:woke"}},
      {"just short, then reached", {}, 0.5f, {0.25f, 0.125f, 0.125f}, {"3:woke"}},
      {"not reached yet", {}, 0.5f, {0.25f, 0.125f}, {}},
      {"counted from when the wait began", {0.75f}, 0.5f, {0.25f, 0.25f, 0.25f}, {"3:woke"}},
  };
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    for (float dt : c.ticksBeforeStart) s.scene.Tick(dt);
    s.walker.StartRoutine(s.walker.WakeAfter(c.seconds));
    for (float dt : c.ticksAfterStart) s.scene.Tick(dt);
    EXPECT_EQ(s.journal, c.wakes);
  }
}

TEST(Routine, AFixedStepWaitResumesRightAfterEachFixedStepOfTheFrameBeforeUpdate) {
  const std::vector<std::pair<float, Journal>> cases = {
      {0.01f, {"1:update", "1:late"}},
      {0.02f, {"1:physics", "1:fixed step", "1:update", "1:late"}},
      {0.05f, {"1:physics", "1:fixed step", "1:physics", "1:fixed step", "1:update", "1:late"}},
  };
  for (const auto& [dt, expected] : cases) {
    SCOPED_TRACE(dt);
    Stage s;
    s.walker.noteHooks = true;
    // Stages run inside a fixed step, ahead of the routines waiting on it. With 0.05 seconds there
    // are two steps, and the alternating entries show a resume after each one rather than once
    // after both.
    s.scene.AddFixedStage([&s] { s.walker.Note("physics"); });
    s.walker.StartRoutine(s.walker.EveryFixedStep());
    s.scene.Tick(dt);
    EXPECT_EQ(s.journal, expected);
  }
}

// Each way a routine can be ended from outside; `restore` undoes what can be undone, and the
// routine must stay ended anyway.
struct EndCase {
  const char* what;
  std::function<void(Stage&, engine::RoutineHandle&)> end;
  std::function<void(Stage&)> restore;
};

TEST(Routine, ARoutineEndsForGoodWhenStoppedOrWhenItsOwnerIsDestroyedHiddenOrDisabled) {
  const std::vector<EndCase> cases = {
      {"stopped through its handle", [](Stage&, engine::RoutineHandle& h) { h.Stop(); }, nullptr},
      {"its component is destroyed", [](Stage& s, auto&) { s.scene.Destroy(s.walker); }, nullptr},
      {"its object is destroyed", [](Stage& s, auto&) { s.scene.Destroy(s.object); }, nullptr},
      {"its parent is destroyed", [](Stage& s, auto&) { s.scene.Destroy(s.parent); }, nullptr},
      {"its object is hidden", [](Stage& s, auto&) { s.object.Hide(); }, [](Stage& s) { s.object.Show(); }},
      {"its parent is hidden", [](Stage& s, auto&) { s.parent.Hide(); }, [](Stage& s) { s.parent.Show(); }},
      {"its component is disabled", [](Stage& s, auto&) { s.walker.SetEnabled(false); },
       [](Stage& s) { s.walker.SetEnabled(true); }},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    engine::RoutineHandle handle = s.walker.StartRoutine(s.walker.Forever(s.localDied));
    s.scene.Tick(0.1f);
    ASSERT_EQ(s.journal, (Journal{"0:step1", "1:step2"}));
    ASSERT_FALSE(s.localDied);

    c.end(s, handle);
    EXPECT_FALSE(handle.IsRunning());
    // The locals are freed by the ending call itself, with no tick in between.
    EXPECT_TRUE(s.localDied);
    // An empty function tests false, which marks the endings that can't be undone. After a restore
    // the journal must still not grow: hiding or disabling ends a routine, it does not pause it.
    if (c.restore) c.restore(s);
    s.scene.Tick(0.1f);
    s.scene.Tick(0.1f);
    EXPECT_EQ(s.journal, (Journal{"0:step1", "1:step2"}));
    // By now the owner may have been freed, and stopping through the old handle must still do
    // nothing.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST(Routine, StoppingOneRoutineLeavesTheOwnersOtherRoutinesRunning) {
  Stage s;
  bool otherDied = false;
  engine::RoutineHandle stopped = s.walker.StartRoutine(s.walker.Forever(s.localDied));
  engine::RoutineHandle kept = s.walker.StartRoutine(s.walker.Forever(otherDied));
  stopped.Stop();
  s.scene.Tick(0.1f);
  // Both routines write the same text, so the entries are told apart by count: two first steps,
  // then one second step from the routine that was kept.
  EXPECT_EQ(s.journal, (Journal{"0:step1", "0:step1", "1:step2"}));
  EXPECT_TRUE(kept.IsRunning());
  EXPECT_FALSE(otherDied);
}

TEST(Routine, ARoutineThatStopsItselfFinishesTheCurrentStepAndNeverResumes) {
  Stage s;
  s.walker.handle = s.walker.StartRoutine(s.walker.StopsItselfInSecondStep(s.localDied));
  s.scene.Tick(0.1f);
  EXPECT_EQ(s.journal, (Journal{"0:step1", "1:before stop", "1:after stop"}));
  EXPECT_FALSE(s.walker.handle.IsRunning());
  // The frame can't be freed while its own step is running, so the teardown follows the step,
  // still within this tick.
  EXPECT_TRUE(s.localDied);
  s.scene.Tick(0.1f);
  EXPECT_EQ(s.journal.size(), 3u);
}

struct RefusedCase {
  const char* what;
  std::function<void(Stage&)> makeIdle;
  std::function<void(Stage&)> restore;
};

TEST(Routine, StartingARoutineOnAnIdleOwnerIsRefusedWithOneErrorNamingTheObject) {
  const std::vector<RefusedCase> cases = {
      {"hidden object", [](Stage& s) { s.object.Hide(); }, [](Stage& s) { s.object.Show(); }},
      {"hidden parent", [](Stage& s) { s.parent.Hide(); }, [](Stage& s) { s.parent.Show(); }},
      {"disabled component", [](Stage& s) { s.walker.SetEnabled(false); },
       [](Stage& s) { s.walker.SetEnabled(true); }},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    c.makeIdle(s);
    // Capture starts after the owner is made idle, so the one error counted can come only from
    // StartRoutine.
    engine::Log::Capture log;
    engine::RoutineHandle handle = s.walker.StartRoutine(s.walker.Forever(s.localDied));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'p/w'"), std::string::npos) << log.Errors()[0];
    EXPECT_FALSE(handle.IsRunning());
    c.restore(s);
    s.scene.Tick(0.1f);
    // Still empty after the restore and a tick: the refused routine took no first step and was not
    // kept for later.
    EXPECT_EQ(s.journal, Journal{});
  }
}

struct SelfDestroyCase {
  const char* what;
  int step;
  void (*destroy)(Walker&);
  Journal journal;
};

// The sanitizer build is the real judge here: any touch of the freed owner or frame fails it.
TEST(Routine, ARoutineThatDestroysItsOwnOwnerFinishesTheStepAndNeverResumes) {
  const auto destroyObject = [](Walker& w) { w.GetScene().Destroy(w.Object()); };
  const std::vector<SelfDestroyCase> cases = {
      {"its object, in the first step", 1, destroyObject, {"0:after destroy of w"}},
      {"its object, in a later step", 2, destroyObject, {"1:after destroy of w"}},
      {"its parent, in a later step",
       2,
       [](Walker& w) { w.GetScene().Destroy(*w.Object().Parent()); },
       {"1:after destroy of w"}},
      {"its component, in a later step",
       2,
       [](Walker& w) { w.GetScene().Destroy(w); },
       {"1:after destroy of w"}},
  };
  for (const SelfDestroyCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    engine::RoutineHandle handle =
        s.walker.StartRoutine(s.walker.DestroysOwnerInStep(c.step, c.destroy, s.localDied));
    // Step 1 runs inside StartRoutine and so journals frame 0; step 2 runs in this tick, in frame
    // 1. The checks come after it because by then both kinds must have been torn down.
    s.scene.Tick(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(s.localDied);
    s.scene.Tick(0.1f);
    s.scene.Tick(0.1f);
    EXPECT_EQ(s.journal, c.journal);
  }
}

TEST(Routine, ASceneTornDownWhileRoutinesWaitFreesTheirLocals) {
  // Kept outside the Stage instead of using its own flag, because it is read after the Stage is
  // gone.
  bool localDied = false;
  {
    Stage s;
    s.walker.StartRoutine(s.walker.Forever(localDied));
    s.scene.Tick(0.1f);
    ASSERT_FALSE(localDied);
  }
  EXPECT_TRUE(localDied);
}

// A dropped or replaced routine that never started must not keep its frame and state alive.
TEST(Routine, ARoutineMadeButNeverStartedFreesItsCoroutineWhenDroppedOrReplaced) {
  Stage s;
  bool dropped = false;
  { engine::Routine routine = s.walker.Holding(Guard(dropped)); }
  EXPECT_TRUE(dropped);

  bool replaced = false;
  bool replacement = false;
  engine::Routine routine = s.walker.Holding(Guard(replaced));
  // Assigning over a routine must free the coroutine it held, while the new one stays alive in the
  // variable.
  routine = s.walker.Holding(Guard(replacement));
  EXPECT_TRUE(replaced);
  EXPECT_FALSE(replacement);
}

}  // namespace
