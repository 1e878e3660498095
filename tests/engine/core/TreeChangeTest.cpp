#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/HeadlessScene.h"

namespace {

using Scene = tidepaw_test::HeadlessScene;
using engine::SceneObject;

// Roots A, B, C; A holds A1 A2 A3, B holds B1 B2, C holds C1.
void Build(Scene& scene) {
  // The roots are made first because the lines below look their parents up by name.
  for (const char* root : {"A", "B", "C"}) scene.CreateObject(root);
  for (const char* child : {"A1", "A2", "A3"}) scene.CreateObject(child, scene.FindByName("A"));
  for (const char* child : {"B1", "B2"}) scene.CreateObject(child, scene.FindByName("B"));
  scene.CreateObject("C1", scene.FindByName("C"));
}

// Collects names depth first, a parent before its children, using only the counts and index
// access. That makes it independent of Walk, whose result is checked against it.
std::vector<std::string> LiveNames(Scene& scene) {
  std::vector<std::string> names;
  // A named std::function is needed because the lambda calls itself through the captured
  // reference.
  std::function<void(SceneObject&)> add = [&](SceneObject& object) {
    names.push_back(object.Name());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) add(object.Child(i));
  };
  for (std::size_t i = 0; i < scene.RootCount(); ++i) add(scene.Root(i));
  return names;
}

struct TreeChange {
  const char* what;
  const char* at;  // the object whose visit makes the change
  std::function<void(Scene&)> change;
  // The expected names in visiting order. An object destroyed after its own visit still belongs
  // here, as A1 does when A2 destroys it.
  std::vector<std::string> visited;
};

TEST(Walk, ChangingTheTreeDuringAWalkVisitsEveryLiveObjectOnceInTheOrderOfItsStart) {
  // The lookup runs when a change is made, not when the table is built, since each case gets a
  // scene of its own.
  auto find = [](Scene& scene, const char* name) { return scene.FindByName(name); };
  const std::vector<TreeChange> cases = {
      {"destroying the first root while it is visited",
       "A",
       [&](Scene& s) { s.Destroy(*find(s, "A")); },
       {"A", "B", "B1", "B2", "C", "C1"}},
      {"destroying a later root",
       "A1",
       [&](Scene& s) { s.Destroy(*find(s, "B")); },
       {"A", "A1", "A2", "A3", "C", "C1"}},
      {"destroying the sibling visited just before",
       "A2",
       [&](Scene& s) { s.Destroy(*find(s, "A1")); },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
      {"destroying the next sibling",
       "A1",
       [&](Scene& s) { s.Destroy(*find(s, "A2")); },
       {"A", "A1", "A3", "B", "B1", "B2", "C", "C1"}},
      {"moving an object not yet visited under one already visited",
       "A1",
       [&](Scene& s) { find(s, "B1")->SetParent(find(s, "A")); },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
      {"moving a visited object under one not yet visited",
       "B1",
       [&](Scene& s) { find(s, "A1")->SetParent(find(s, "C")); },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
      {"moving the object being visited to the top level",
       "A1",
       [&](Scene& s) { find(s, "A1")->SetParent(nullptr); },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
      {"reordering the roots",
       "A",
       [&](Scene& s) { find(s, "C")->SetSiblingIndex(0); },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
      {"making objects, which the walk does not visit",
       "A1",
       [&](Scene& s) {
         // N joins a child list the walk is in the middle of and R joins the root list, so both
         // kinds of list grow during the walk.
         s.CreateObject("N", find(s, "A"));
         s.CreateObject("R");
       },
       {"A", "A1", "A2", "A3", "B", "B1", "B2", "C", "C1"}},
  };
  for (const TreeChange& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    Build(scene);
    std::vector<std::string> visited;
    scene.Walk([&](SceneObject& object) {
      // The name is recorded before the change runs, because the change may destroy the very
      // object being visited.
      visited.push_back(object.Name());
      if (object.Name() == c.at) c.change(scene);
    });
    EXPECT_EQ(visited, c.visited);
    // Every object live after the walk that existed before it was visited exactly once.
    std::map<std::string, int> visits;
    // A name that was never visited reads as 0 from the map below, so a skipped object fails the
    // comparison with 1.
    for (const std::string& name : visited) ++visits[name];
    for (const std::string& name : LiveNames(scene)) {
      if (name == "N" || name == "R") continue;
      EXPECT_EQ(visits[name], 1) << name;
    }
  }
}

TEST(Walk, IndicesCountsAndSearchesNeverShowADestroyedObjectBeforeTheFrameFreesIt) {
  Scene scene;
  Build(scene);
  // The references are taken before anything is destroyed and are used until the end of the checks
  // on indices.
  SceneObject& a = *scene.FindByName("A");
  SceneObject& a2 = *scene.FindByName("A2");
  SceneObject& a3 = *scene.FindByName("A3");
  scene.Destroy(*scene.FindByName("A1"));
  scene.Destroy(*scene.FindByName("B"));
  EXPECT_EQ(a.ChildCount(), 2u);
  EXPECT_EQ(&a.Child(0), &a2);
  // A3 stood at index 2. With A1 destroyed and A2 at 0 it must already read 1, before any Tick.
  EXPECT_EQ(a3.SiblingIndex(), 1);
  EXPECT_EQ(scene.RootCount(), 2u);
  EXPECT_EQ(scene.Root(1).Name(), "C");
  // B1 was not destroyed itself; it disappears from searches together with its parent B.
  EXPECT_EQ(scene.FindByName("B1"), nullptr);
  EXPECT_EQ(scene.FindByPath("A/A1"), nullptr);
  EXPECT_EQ(scene.FindByPath("B"), nullptr);
  EXPECT_EQ(LiveNames(scene), (std::vector<std::string>{"A", "A2", "A3", "C", "C1"}));
  // The list must be the same on both sides of the Tick: freeing the objects may not change what
  // was already visible.
  scene.Tick(0.1f);
  EXPECT_EQ(LiveNames(scene), (std::vector<std::string>{"A", "A2", "A3", "C", "C1"}));
}

TEST(Walk, DestroyingEveryChildWorksFromTheLastIndexDownOrByRepeatingTheFirst) {
  for (bool fromLast : {true, false}) {
    SCOPED_TRACE(fromLast ? "from the last index down" : "always the first");
    Scene scene;
    SceneObject& parent = scene.CreateObject("P");
    for (int i = 0; i < 5; ++i) scene.CreateObject("c" + std::to_string(i), &parent);
    // Going down, the test `i-- > 0` compares before it decrements, so five children give the
    // indices 4 to 0 and the unsigned counter never wraps inside the body. The other loop ends
    // only because ChildCount drops at once with each Destroy.
    if (fromLast)
      for (std::size_t i = parent.ChildCount(); i-- > 0;) scene.Destroy(parent.Child(i));
    else
      while (parent.ChildCount() > 0) scene.Destroy(parent.Child(0));
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(scene.FindByName("c3"), nullptr);
    scene.Tick(0.1f);
    EXPECT_EQ(parent.ChildCount(), 0u);
  }
}

// Carries no behaviour. It gives FindFirstActive something to find, so that the first hit reveals
// the scene order.
class Mark : public engine::Component {};

std::vector<std::string> ChildNames(const SceneObject& parent) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
  return names;
}

// Every object keeps its own place in its list while gaps are open; the places must follow every
// destroy, move and reorder, or indices and scene order go wrong before the frame closes the gaps.
TEST(Gaps, IndicesAndSceneOrderFollowDestroysMovesAndReordersWhileGapsAreOpen) {
  Scene scene;
  SceneObject& list = scene.CreateObject("List");
  SceneObject& other = scene.CreateObject("Other");
  // Keeps a way to reach the objects by name even after they are destroyed, when a search would no
  // longer return them. This holds until the Tick below.
  std::map<std::string, Mark*> marks;
  for (const char* name : {"c0", "c1", "c2", "c3", "c4", "c5"})
    marks[name] = &scene.CreateObject(name, &list).Add<Mark>();
  const auto object = [&](const char* name) -> SceneObject& { return marks[name]->Object(); };

  scene.Destroy(object("c1"));
  scene.Destroy(object("c3"));
  // Setting the parent it already has moves c0 to the end of the list, so the live order becomes
  // c2, c4, c5, c0.
  object("c0").SetParent(&list);
  // The scene order is read before any index closes the gaps.
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c2"]);
  // Only the component is destroyed here. The object c2 stays in the list, but the search has to
  // pass it and reach c4.
  scene.Destroy(*marks["c2"]);
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c4"]);

  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"c2", "c4", "c5", "c0"}));
  for (std::size_t i = 0; i < list.ChildCount(); ++i)
    EXPECT_EQ(list.Child(i).SiblingIndex(), static_cast<int>(i));
  // A destroyed object has no place among its siblings and reports -1.
  EXPECT_EQ(object("c3").SiblingIndex(), -1);

  // The list goes from c2, c4, c5, c0 to c2, c0, c4, c5. Two moves and one destroy then leave c0
  // alone, with no Tick in between to close the gaps.
  object("c0").SetSiblingIndex(1);
  object("c5").SetParent(&other);
  object("c2").SetParent(&other);
  scene.Destroy(object("c4"));
  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"c0"}));
  EXPECT_EQ(ChildNames(other), (std::vector<std::string>{"c5", "c2"}));
  EXPECT_EQ(object("c2").SiblingIndex(), 1);
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c0"]);

  // From here on only c0 and c5 are reached through the map, as the entries of destroyed objects
  // and marks are no longer valid once the frame has freed them.
  scene.Tick(0.1f);
  object("c0").Hide();
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c5"]);
  // Other now comes before List, and List then becomes its last child. So c5 precedes c0 in scene
  // order even after c0 is shown again.
  other.SetSiblingIndex(0);
  list.SetParent(&other);
  object("c0").Show();
  EXPECT_EQ(ChildNames(other), (std::vector<std::string>{"c5", "c2", "List"}));
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c5"]);
  // With c5 last, the order is c2, List, c5. As c2 lost its mark, the first hit is c0 inside List.
  object("c5").SetAsLastSibling();
  EXPECT_EQ(ChildNames(other), (std::vector<std::string>{"c2", "List", "c5"}));
  EXPECT_EQ(scene.FindFirstActive<Mark>(), marks["c0"]);
  EXPECT_EQ(scene.FindByPath("Other/List/c0"), &object("c0"));
}

// The indices run 0, 1, 2 while the count falls 3, 2, 1, so the third read asks for index 2 with
// one child left. The death statement runs in a child process, so this process still has its whole
// scene afterwards.
TEST(WalkDeathTest, ReadingAChildPastTheLiveOnesStopsWithTheRemedy) {
  Scene scene;
  SceneObject& parent = scene.CreateObject("P");
  for (int i = 0; i < 3; ++i) scene.CreateObject("c", &parent);
  // The loop that goes up while destroying runs past the end.
  EXPECT_DEATH(
      {
        for (std::size_t i = 0; i < 3; ++i) scene.Destroy(parent.Child(i));
      },
      "Child\\(2\\) of 'P', which holds 1 live objects.*from the last index down");
  // P is the only root, which makes 1 the first index past the end.
  EXPECT_DEATH(scene.Root(1), "Root\\(1\\) of the scene");
}

}  // namespace
