#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Component;
using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// The component that raises: it carries an event of its own and shares a static one with every
// bell, the two ways game code declares events.
class Bell : public Component {
 public:
  engine::Event<int> rung;
  // Lives for the whole program, so unlike the per-object event it would carry handlers from one
  // test into the next unless cleared.
  static inline engine::Event<int> anyRung;
};

// This and the next struct give the fixture one way to ask for its event, so the same test bodies
// serve both kinds.
struct PerObjectEvent {
  static engine::Event<int>& Of(Bell& bell) { return bell.rung; }
};
struct StaticEvent {
  static engine::Event<int>& Of(Bell&) { return Bell::anyRung; }
};

// Writes "name.method:value" for every call it hears, then runs an optional extra action, so a
// test can make a handler change the subscriptions in the middle of a raise. It never
// unsubscribes on its own: the event has to cope with owners that forget.
class Listener : public Component {
 public:
  // Keeps a reference to the journal, which must therefore outlive the listener.
  Listener(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Hear(int value) { Note("hear", value); }
  void Echo(int value) { Note("echo", value); }

  // Runs at most once per assignment, on the next call the listener hears.
  std::function<void()> alsoDo;

 private:
  void Note(const char* method, int value) {
    journal_.push_back(name_ + "." + method + ":" + std::to_string(value));
    // The action is moved out before it runs, leaving alsoDo empty. A later raise therefore
    // doesn't repeat it, and the call is already in the journal when the action starts.
    if (alsoDo) std::exchange(alsoDo, nullptr)();
  }
  Journal& journal_;
  std::string name_;
};

template <class Kind>
class EventTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so the static event lets go of the listeners
  // while the scene that owns them still exists.
  ~EventTest() override { Bell::anyRung.Clear(); }

  Listener& MakeListener(const std::string& name) {
    return scene.CreateObject(name).Add<Listener>(journal, name);
  }
  // Leaves the journal empty, so the next raise is compared without the calls of this one.
  Journal RaiseAndTake(int value) {
    event.Raise(value);
    return std::exchange(journal, {});
  }

  // The order of these members matters: each initializer uses the ones above it, and destruction
  // runs in reverse, so the scene and its listeners go before the journal they write to.
  Journal journal;
  Scene scene;
  Bell& bell = scene.CreateObject("bell").Add<Bell>();
  engine::Event<int>& event = Kind::Of(bell);
};

using EventKinds = ::testing::Types<PerObjectEvent, StaticEvent>;
// Gives the two runs readable suffixes in place of the index gtest would use.
class EventKindNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, StaticEvent> ? "Static" : "PerObject";
  }
};
TYPED_TEST_SUITE(EventTest, EventKinds, EventKindNames);

TYPED_TEST(EventTest, ARaiseCallsEveryHandlerInSubscriptionOrderWithTheArguments) {
  Listener& a = this->MakeListener("a");
  Listener& b = this->MakeListener("b");
  // b subscribes first although a was created first, so the expected order can only come from the
  // Add calls. One listener may also hold several places in it.
  this->event.Add(&b, &Listener::Hear);
  this->event.Add(&a, &Listener::Echo);
  this->event.Add(&a, &Listener::Hear);
  EXPECT_EQ(this->RaiseAndTake(7), (Journal{"b.hear:7", "a.echo:7", "a.hear:7"}));
  EXPECT_EQ(this->RaiseAndTake(8), (Journal{"b.hear:8", "a.echo:8", "a.hear:8"}));
}

TYPED_TEST(EventTest, RaisingWithNoSubscribersOrAfterTheLastWasRemovedCallsNothing) {
  EXPECT_EQ(this->RaiseAndTake(1), Journal{});
  Listener& a = this->MakeListener("a");
  this->event.Add(&a, &Listener::Hear);
  this->event.Remove(&a, &Listener::Hear);
  EXPECT_EQ(this->event.HandlerCount(), 0u);
  EXPECT_EQ(this->RaiseAndTake(2), Journal{});
}

TYPED_TEST(EventTest, AHandlerAddedTwiceRunsTwice) {
  Listener& a = this->MakeListener("a");
  this->event.Add(&a, &Listener::Hear);
  this->event.Add(&a, &Listener::Hear);
  EXPECT_EQ(this->RaiseAndTake(3), (Journal{"a.hear:3", "a.hear:3"}));
}

TYPED_TEST(EventTest, RemovingAHandlerAddedTwiceRemovesTheCopyAddedLast) {
  Listener& a = this->MakeListener("a");
  Listener& b = this->MakeListener("b");
  this->event.Add(&a, &Listener::Hear);
  this->event.Add(&b, &Listener::Echo);
  this->event.Add(&a, &Listener::Hear);
  // The list is a.hear, b.echo, a.hear and the last entry goes, leaving a.hear, b.echo. Removing
  // the first copy instead would leave b.echo, a.hear, which is why a different handler sits
  // between the two.
  this->event.Remove(&a, &Listener::Hear);
  EXPECT_EQ(this->RaiseAndTake(1), (Journal{"a.hear:1", "b.echo:1"}));
  this->event.Remove(&a, &Listener::Hear);
  EXPECT_EQ(this->RaiseAndTake(2), (Journal{"b.echo:2"}));
}

TYPED_TEST(EventTest, TheSameMethodOnTwoObjectsAndTwoMethodsOnOneObjectAreDistinctHandlers) {
  Listener& a = this->MakeListener("a");
  Listener& b = this->MakeListener("b");
  this->event.Add(&a, &Listener::Hear);
  this->event.Add(&b, &Listener::Hear);
  this->event.Add(&a, &Listener::Echo);
  // b is subscribed with Hear and a with Echo, but this pair never was, so nothing may be removed:
  // object and method must both match.
  this->event.Remove(&b, &Listener::Echo);
  EXPECT_EQ(this->RaiseAndTake(1), (Journal{"a.hear:1", "b.hear:1", "a.echo:1"}));
  this->event.Remove(&a, &Listener::Hear);
  EXPECT_EQ(this->RaiseAndTake(2), (Journal{"b.hear:2", "a.echo:2"}));
}

// Listeners a and b are subscribed to Hear, in that order; c exists but is not subscribed. One
// handler changes the subscriptions while the first raise runs.
struct MidRaiseCase {
  const char* what;
  // Either "a" or "b", naming the listener whose handler makes the change.
  const char* actor;
  std::function<void(engine::Event<int>&, Listener& a, Listener& b, Listener& c)> change;
  Journal firstRaise;
  Journal secondRaise;
};

// In every case the first raise calls both a and b, because it works through the handlers present
// when it began. A listener removed before its turn is still called, and one added has to wait for
// the second raise.
TYPED_TEST(EventTest, SubscriptionsChangedDuringARaiseTakeEffectFromTheNextRaise) {
  const std::vector<MidRaiseCase> cases = {
      {"a handler subscribes another",
       "a",
       [](auto& event, auto&, auto&, auto& c) { event.Add(&c, &Listener::Hear); },
       {"a.hear:1", "b.hear:1"},
       {"a.hear:2", "b.hear:2", "c.hear:2"}},
      {"a handler unsubscribes itself",
       "a",
       [](auto& event, auto& a, auto&, auto&) { event.Remove(&a, &Listener::Hear); },
       {"a.hear:1", "b.hear:1"},
       {"b.hear:2"}},
      {"a handler unsubscribes a later one",
       "a",
       [](auto& event, auto&, auto& b, auto&) { event.Remove(&b, &Listener::Hear); },
       {"a.hear:1", "b.hear:1"},
       {"a.hear:2"}},
      {"a handler unsubscribes an earlier one",
       "b",
       [](auto& event, auto& a, auto&, auto&) { event.Remove(&a, &Listener::Hear); },
       {"a.hear:1", "b.hear:1"},
       {"b.hear:2"}},
      {"a handler clears the event",
       "a",
       [](auto& event, auto&, auto&, auto&) { event.Clear(); },
       {"a.hear:1", "b.hear:1"},
       {}},
  };
  for (const MidRaiseCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so the handlers of the previous case must go first. Its
    // listeners stay in the scene but hear nothing.
    this->event.Clear();
    Listener& a = this->MakeListener("a");
    Listener& b = this->MakeListener("b");
    Listener& late = this->MakeListener("c");
    this->event.Add(&a, &Listener::Hear);
    this->event.Add(&b, &Listener::Hear);
    Listener& actor = std::string(c.actor) == "a" ? a : b;
    // Capturing by reference is fine because the action runs inside the first raise below, while
    // these locals are still alive.
    actor.alsoDo = [&] { c.change(this->event, a, b, late); };
    EXPECT_EQ(this->RaiseAndTake(1), c.firstRaise);
    EXPECT_EQ(this->RaiseAndTake(2), c.secondRaise);
  }
}

// An earlier handler destroys the later one's owner during the raise; the later owner never
// unsubscribes. Under the sanitizer a call into its freed memory fails the run.
struct DestroyCase {
  const char* what;
  // A plain function pointer is enough since the lambdas capture nothing; scene and victim are
  // passed in.
  void (*destroy)(Scene&, Listener&);
};

TYPED_TEST(EventTest, AHandlerWhoseOwnerIsDestroyedDuringARaiseIsCalledForThatRaiseAndNeverOnceFreed) {
  const std::vector<DestroyCase> cases = {
      {"the component is destroyed", [](Scene& scene, Listener& victim) { scene.Destroy(victim); }},
      {"its object is destroyed", [](Scene& scene, Listener& victim) { scene.Destroy(victim.Object()); }},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.what);
    this->event.Clear();
    Listener& killer = this->MakeListener("killer");
    Listener& victim = this->MakeListener("victim");
    this->event.Add(&killer, &Listener::Hear);
    this->event.Add(&victim, &Listener::Hear);
    // The killer subscribed first, so the victim is destroyed before its own turn comes. It is
    // still called in this raise, which relies on Destroy not freeing it at once.
    killer.alsoDo = [&] { c.destroy(this->scene, victim); };
    EXPECT_EQ(this->RaiseAndTake(1), (Journal{"killer.hear:1", "victim.hear:1"}));
    // The tick frees what was destroyed, so from here on the event must not call the victim,
    // though nobody removed its handler.
    this->scene.Tick(0.1f);
    EXPECT_EQ(this->RaiseAndTake(2), (Journal{"killer.hear:2"}));
    // A further raise checks that the dropped handler stays gone and that the killer's own
    // subscription is unharmed.
    EXPECT_EQ(this->RaiseAndTake(3), (Journal{"killer.hear:3"}));
  }
}

}  // namespace
