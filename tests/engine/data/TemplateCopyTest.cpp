/*
 * Loads templates and a scene from JSON text, instantiates the templates, and compares the copies
 * with the authored values and with the scene around them. The fixture writes the data, loads it
 * and builds the scene before each test body runs. References are judged by pointer identity, so a
 * handle that leads to another object of the same name fails. The order of callbacks is read from
 * the shared `Journal()`, which tests clear before the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/data/ContentFixture.h"

namespace content_test {
namespace {

using engine::SceneObject;
using engine::Template;
using engine::Vec3;

using Lines = std::vector<std::string>;

// A component that cannot be copied, so that its templates are read from their data every time.
class Keeper : public engine::Component {
 public:
  // The unique pointer takes away the class's copy constructor. The initial 7 comes from
  // construction alone: `Describe` lists nothing but `target`, so a template cannot set it.
  std::unique_ptr<int> owned = std::make_unique<int>(7);
  engine::Handle<engine::SceneObject> target;

  static void Describe(engine::TypeBuilder<Keeper>& type) { type.Field("target", &Keeper::target); }
};

// "Crate" refers only inside itself, through every kind of field; "Tag" refers inside and into the
// scene. The scene holds an object named like the crate, with the same child, so a copy's inner
// references have a wrong place to land in, and two top-level objects of one name.
class TemplateCopy : public ContentFolder {
 protected:
  void SetUp() override {
    registry_.AddComponent<Keeper>("Keeper");
    Write("assets.json", R"({"assets": [{"type": "Recipe", "id": "soup", "servings": 4}]})");
    // Paths come in two forms here: `Crate/Lid` begins with the template's own root name, while
    // `.` and `./Lid` begin at the object that holds the component. A part after the colon picks a
    // component, as in `Crate/Lid:Probe`.
    Write("templates.json", R"({"templates": [
      {"name": "Crate", "position": [1, 2], "rotation": 15, "scale": [2, 2],
       "components": [{"type": "Gadget", "count": 3, "label": "crate", "target": "Crate/Lid",
                       "probe": "Crate/Lid:Probe", "recipe": "soup", "icon": "star", "spawn": "Crate",
                       "slots": [{"count": 1, "anchor": "Crate/Lid"}, {"count": 2, "anchor": "."}],
                       "onFire": [{"target": "Crate/Lid:Gadget", "operation": "Aim", "argument": "Crate/Lid"},
                                  {"target": "./Lid", "operation": "Hide"}]}],
       "children": [{"name": "Lid", "components": [{"type": "Probe"}, {"type": "Gadget", "target": "Crate", "probe": "."}]},
                    {"name": "Latch", "shown": false}]},
      {"name": "Vault", "components": [{"type": "Keeper", "target": "Vault/Door"}], "children": [{"name": "Door"}]},
      {"name": "Tag", "components": [{"type": "Gadget", "target": "Tag/Pin", "probe": "Post:Probe"}],
       "children": [{"name": "Pin"}]}
    ]})");
    Write("scene.json", R"({"objects": [
      {"name": "Post", "components": [{"type": "Probe"}, {"type": "Gadget", "spawn": "Crate", "recipe": "soup"}]},
      {"name": "Crate", "children": [{"name": "Lid", "components": [{"type": "Probe"}, {"type": "Gadget"}]}]},
      {"name": "Twin", "children": [{"name": "Other"}]},
      {"name": "Twin", "children": [{"name": "Only", "position": [1, 0]}, {"name": "Only", "position": [2, 0]}]},
      {"name": "Finder", "components": [{"type": "Gadget", "target": "Twin/Only", "probe": "Post"}]}
    ]})");
    AddSprite("star");
    ASSERT_TRUE(LoadAndBuild()) << Listing();
  }

  Template Crate() const { return content_->FindTemplate("Crate"); }
};

TEST_F(TemplateCopy, ACopyHoldsTheAuthoredValuesAndEveryInnerReferencePointsIntoThatCopy) {
  SceneObject* top = Crate().Instantiate(scene_, {});
  // Both copies live at once, one at top level and one under Post, so a reference that strayed
  // into the other copy would show up as a wrong pointer.
  SceneObject* under = Crate().Instantiate(At("Post"));
  ASSERT_NE(top, nullptr);
  ASSERT_NE(under, nullptr);
  for (SceneObject* copy : {top, under}) {
    SCOPED_TRACE(copy->Path());
    EXPECT_EQ(copy->Name(), "Crate(Clone)");
    SceneObject* lid = copy->Find("Lid");
    ASSERT_NE(lid, nullptr);
    ASSERT_NE(copy->Find("Latch"), nullptr);
    EXPECT_FALSE(copy->Find("Latch")->IsShown());
    EXPECT_TRUE(lid->IsActiveInScene());

    const Gadget& root = On<Gadget>(*copy);
    EXPECT_EQ(root.count, 3);
    EXPECT_EQ(root.label, "crate");
    EXPECT_EQ(root.recipe, content_->FindAsset("soup"));
    EXPECT_EQ(root.icon.id, "star");
    // `spawn` names a template and not an object, so it keeps the name `Crate` and does not turn
    // into a reference to the copy.
    EXPECT_EQ(root.spawn.Name(), "Crate");
    EXPECT_EQ(root.target.Get(), lid);
    EXPECT_EQ(root.probe.Get(), &On<Probe>(*lid));
    ASSERT_EQ(root.slots.size(), 2u);
    EXPECT_EQ(root.slots[0].count, 1);
    EXPECT_EQ(root.slots[0].anchor.Get(), lid);
    EXPECT_EQ(root.slots[1].anchor.Get(), copy);
    EXPECT_EQ(On<Gadget>(*lid).target.Get(), copy);
    EXPECT_EQ(On<Gadget>(*lid).probe.Get(), &On<Probe>(*lid));

    // The bound actions reach this copy's own objects, with the argument bound to this copy.
    Journal().clear();
    // Actions run in authored order: Aim reports first with Lid as its argument, then Hide makes
    // Lid's Probe and Gadget report in the order of its component list.
    On<Gadget>(*copy).onFire.Invoke();
    EXPECT_EQ(Journal(), (Lines{lid->Path() + ":Gadget Aim " + lid->Path(), lid->Path() + ":Probe hidden",
                                lid->Path() + ":Gadget hidden"}));
    EXPECT_FALSE(lid->IsShown());
  }
  EXPECT_EQ(At("Post").Get<Gadget>()->spawn.Name(), "Crate");
  // The scene's own Crate has a Lid with a Gadget too; it stays shown although both copies have
  // hidden theirs.
  EXPECT_TRUE(At("Crate/Lid").IsShown());
}

TEST_F(TemplateCopy, ACopyUnderAParentStandsAtTheAuthoredPlaceAndAPlacedOneWhereAsked) {
  SceneObject* under = Crate().Instantiate(At("Post"));
  ASSERT_NE(under, nullptr);
  // Two authored numbers fill x and y: a position gets z = 0 and a scale gets z = 1, so [2, 2]
  // becomes (2, 2, 1).
  EXPECT_EQ(under->LocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(under->LocalRotation(), 15.0f);
  EXPECT_EQ(under->LocalScale(), (Vec3{2, 2, 1}));

  // The given position and rotation replace the authored (1, 2) and 15; adding to them would give
  // (4, 6) and 45.
  SceneObject* placed = Crate().Instantiate(scene_, {3, 4, 0}, 30.0f);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->Parent(), nullptr);
  EXPECT_EQ(placed->WorldPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(placed->WorldRotation(), 30.0f);
}

TEST_F(TemplateCopy, CopiesAreIndependentOfEachOtherWhateverWasDoneToAnEarlierOne) {
  SceneObject* first = Crate().Instantiate(scene_, {});
  ASSERT_NE(first, nullptr);
  Gadget& changed = On<Gadget>(*first);
  // The changes hit different kinds of state: plain values, a vector, visibility and the child
  // list. Whatever the copy still had in common with its template would surface in the second
  // copy.
  changed.count = 99;
  changed.slots.clear();
  changed.label = "gone";
  first->Find("Lid")->Hide();
  scene_.Destroy(*first->Find("Latch"));
  scene_.Tick(0.1f);

  SceneObject* second = Crate().Instantiate(scene_, {});
  ASSERT_NE(second, nullptr);
  const Gadget& fresh = On<Gadget>(*second);
  EXPECT_EQ(fresh.count, 3);
  EXPECT_EQ(fresh.label, "crate");
  ASSERT_EQ(fresh.slots.size(), 2u);
  EXPECT_EQ(fresh.slots[0].anchor.Get(), second->Find("Lid"));
  EXPECT_TRUE(second->Find("Lid")->IsShown());
  ASSERT_NE(second->Find("Latch"), nullptr);

  // Destroying a copy leaves the next one whole.
  scene_.Destroy(*second);
  scene_.Tick(0.1f);
  SceneObject* third = Crate().Instantiate(scene_, {});
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(On<Gadget>(*third).target.Get(), third->Find("Lid"));
}

TEST_F(TemplateCopy, ACopyIsCreatedWholeThenShownAndFirstActivatedInTheNextFrame) {
  Journal().clear();
  SceneObject* copy = Crate().Instantiate(scene_, {});
  ASSERT_NE(copy, nullptr);
  // The whole tree is created, parent before child, before the first component is shown. Latch has
  // no components and therefore leaves no line.
  EXPECT_EQ(Journal(), (Lines{"Crate(Clone):Gadget created", "Crate(Clone)/Lid:Probe created",
                              "Crate(Clone)/Lid:Gadget created", "Crate(Clone):Gadget shown",
                              "Crate(Clone)/Lid:Probe shown", "Crate(Clone)/Lid:Gadget shown"}));
  EXPECT_EQ(On<Gadget>(*copy).targetWhenCreated, copy->Find("Lid"));

  Journal().clear();
  scene_.Tick(0.1f);
  EXPECT_EQ(Journal(), (Lines{"Crate(Clone):Gadget first", "Crate(Clone)/Lid:Probe first",
                              "Crate(Clone)/Lid:Gadget first"}));
}

TEST_F(TemplateCopy, InnerReferencesPointIntoTheCopyAndOuterOnesIntoTheSceneAsItIsWhenCopied) {
  const Template tag = content_->FindTemplate("Tag");
  SceneObject* first = tag.Instantiate(scene_, {});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(On<Gadget>(*first).target.Get(), first->Find("Pin"));
  EXPECT_EQ(On<Gadget>(*first).probe.Get(), &On<Probe>("Post"));

  // Another Post takes the old one's place: later copies find the new one.
  scene_.Destroy(At("Post"));
  scene_.Tick(0.1f);
  Probe& newPost = scene_.CreateObject("Post").Add<Probe>();
  SceneObject* second = tag.Instantiate(scene_, {});
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(On<Gadget>(*second).target.Get(), second->Find("Pin"));
  EXPECT_EQ(On<Gadget>(*second).probe.Get(), &newPost);
  // The first copy is not bound again: its handle goes null with the old Probe, even though an
  // object of the same name now exists.
  EXPECT_EQ(On<Gadget>(*first).probe.Get(), nullptr);
}

TEST_F(TemplateCopy, ATemplateWithAComponentThatCannotBeCopiedIsReadForEachCopy) {
  // An empty `copyComponent` is what sets this type apart; if Keeper became copyable, the test
  // would no longer cover reading from data.
  ASSERT_FALSE(registry_.Find("Keeper")->copyComponent);
  const Template vault = content_->FindTemplate("Vault");
  SceneObject* first = vault.Instantiate(scene_, {});
  SceneObject* second = vault.Instantiate(scene_, {});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (SceneObject* copy : {first, second}) {
    EXPECT_EQ(copy->Name(), "Vault(Clone)");
    EXPECT_EQ(On<Keeper>(*copy).target.Get(), copy->Find("Door"));
    EXPECT_EQ(*On<Keeper>(*copy).owned, 7);
  }
}

TEST_F(TemplateCopy, AScenePathTakesTheFirstChildOfEachNameUnderTheFirstTopLevelObjectThatHasIt) {
  // The first Twin has only `Other`, so the search moves on to the second, where two children are
  // named `Only`; the one at x = 1 comes first and wins.
  const Gadget& finder = On<Gadget>("Finder");
  ASSERT_NE(finder.target.Get(), nullptr);
  EXPECT_EQ(finder.target->LocalPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(finder.target.Get(), scene_.FindByPath("Twin/Only"));
  // The path `Post` names no component; the field's type selects the Probe.
  EXPECT_EQ(finder.probe.Get(), &On<Probe>("Post"));
}

}  // namespace
}  // namespace content_test
