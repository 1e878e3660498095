#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/HeadlessScene.h"
#include "tests/engine/data/ContentFixture.h"

namespace content_test {
namespace {

using engine::Content;
using engine::SceneObject;
using engine::Template;
using engine::Vec3;

using Lines = std::vector<std::string>;

// Adds the common folder to the fixture without writing it, so that each test decides when to
// write it and what to put next to it.
class SceneFolder : public ContentFolder {
 protected:
  void WriteSceneFolder();
};

// A folder that uses every kind of field and reference once. "soup" follows "tea" from a file read
// after its own, and the scene holds an object named like the template, with the same child, so a
// copy's inner references have a wrong place to land in.
void SceneFolder::WriteSceneFolder() {
  // "coin" is a valid asset that nothing in this folder uses. It is here for the fault case that
  // gives a recipe field an asset of another kind.
  Write("assets.json", R"({"assets": [
    {"type": "Recipe", "id": "soup", "servings": 4, "title": "Kelp soup", "follows": "tea"},
    {"type": "Token", "id": "coin", "weight": 3}
  ]})");
  Write("drinks.json", R"({"assets": [{"type": "Recipe", "id": "tea", "servings": 1, "title": "Sea tea"}]})");
  // The paths cover three ways out of a template: "Bubble/Core" starts with the template's own
  // name and "./Core" with the object holding the component, so both stay in the copy, while
  // "Board" and "Board/Lamp" lead into the scene.
  Write("bubble.json", R"({"templates": [
    {"name": "Bubble", "position": [5, 6],
     "components": [{"type": "Gadget", "target": "Bubble/Core", "probe": "Bubble/Core:Probe",
                     "slots": [{"anchor": "Board/Lamp"}],
                     "onFire": [{"target": "./Core:Gadget", "operation": "Add", "argument": 1}]}],
     "children": [{"name": "Core",
                   "components": [{"type": "Probe"}, {"type": "Gadget", "target": "Board", "probe": "Board"}]}]}
  ]})");
  // Trigger refers to Asleep, Litter and Bubble, which come after it in the file or in another
  // file, so references can only be resolved once the objects exist. Its action list mixes
  // component operations with operations on whole objects, and ends with an Add after the Destroy
  // to show that the list carries on.
  Write("scene.json", R"({"objects": [
    {"name": "Board", "position": [1, 2], "rotation": 90, "scale": [2, 3],
     "components": [{"type": "Gadget", "count": 7, "target": ".", "probe": "Board:Probe"}, {"type": "Probe"}],
     "children": [{"name": "Lamp", "components": [{"type": "Probe"}]},
                  {"name": "Slot", "position": [0, 1, 2], "children": [{"name": "Pin"}]}]},
    {"name": "Trigger",
     "components": [{"type": "Gadget", "count": -12, "speed": 2.5, "armed": true, "label": "go",
                     "offset": [1, 2, 3], "target": "Board/Slot/Pin", "probe": "Board", "recipe": "soup",
                     "spawn": "Bubble", "icon": "star",
                     "slots": [{"count": 1, "label": "first", "anchor": "."},
                               {"count": 2, "label": "second", "anchor": "./Arm"}],
                     "onFire": [
                       {"target": "Board:Gadget", "operation": "Add", "argument": 2},
                       {"target": "Board:Gadget", "operation": "Say", "argument": "hello"},
                       {"target": "Board/Lamp", "operation": "Hide"},
                       {"target": "Board:Gadget", "operation": "Ping"},
                       {"target": "Board:Gadget", "operation": "Aim", "argument": "Board/Slot"},
                       {"target": "Asleep", "operation": "SetActive", "argument": true},
                       {"target": "Litter", "operation": "Destroy"},
                       {"target": "Board:Gadget", "operation": "Add", "argument": 3}]}],
     "children": [{"name": "Arm"}]},
    {"name": "Asleep", "shown": false, "components": [{"type": "Probe"}]},
    {"name": "Litter"},
    {"name": "Bubble", "children": [{"name": "Core", "components": [{"type": "Probe"}]}]}
  ]})");
  // Trigger's icon names this sprite, and without the file the well-formed folder would report a
  // missing sprite.
  AddSprite("star");
}

// The first build of a folder reads its data; the builds after it are copies of one read kept for
// them. Each case runs on both.
enum class BuildTurn { First, Later };

// Gives the parameterised tests a readable ending. GoogleTest accepts only letters, digits and
// underscores here.
std::string BuildName(const ::testing::TestParamInfo<BuildTurn>& info) {
  return info.param == BuildTurn::First ? "FirstBuild" : "LaterBuild";
}

class ContentScene : public SceneFolder, public ::testing::WithParamInterface<BuildTurn> {
 protected:
  void SetUp() override {
    WriteSceneFolder();
    Load();
    if (GetParam() == BuildTurn::Later) {
      {
        tidepaw_test::HeadlessScene earlier;
        ASSERT_TRUE(content_->BuildScene(earlier, errors_)) << Listing();
      }
      Journal().clear();
    }
    ASSERT_TRUE(Build() && errors_.empty()) << Listing();
  }
};

TEST_P(ContentScene, AWellFormedFolderSetsEveryFieldAndPlace) {
  const Gadget& gadget = On<Gadget>("Trigger");
  EXPECT_EQ(gadget.count, -12);
  // Comparing floats exactly is fine here, because 2.5 has an exact binary form, as have the other
  // numbers checked in this test.
  EXPECT_EQ(gadget.speed, 2.5f);
  EXPECT_TRUE(gadget.armed);
  EXPECT_EQ(gadget.label, "go");
  EXPECT_EQ(gadget.offset, (Vec3{1, 2, 3}));
  ASSERT_EQ(gadget.slots.size(), 2u);
  EXPECT_EQ(gadget.slots[0].count, 1);
  EXPECT_EQ(gadget.slots[1].label, "second");

  const SceneObject& board = At("Board");
  // The file gives two numbers for position and scale. The missing third one becomes 0 for a
  // position but 1 for a scale, so that depth is not flattened.
  EXPECT_EQ(board.LocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(board.LocalRotation(), 90.0f);
  EXPECT_EQ(board.LocalScale(), (Vec3{2, 3, 1}));
  EXPECT_EQ(At("Board/Slot").LocalPosition(), (Vec3{0, 1, 2}));
  EXPECT_TRUE(board.IsShown());
  EXPECT_FALSE(At("Asleep").IsShown());

  // FindAsset hands back a pointer to a more general type, and the cast yields null if the asset
  // is of another kind. The ASSERT stops the test before such a null is read.
  const auto* soup = dynamic_cast<const Recipe*>(content_->FindAsset("soup"));
  ASSERT_NE(soup, nullptr);
  EXPECT_EQ(soup->servings, 4);
  EXPECT_EQ(soup->title, "Kelp soup");
}

TEST_P(ContentScene, ReferencesResolveToObjectsComponentsAssetsTemplatesAndSprites) {
  const Gadget& trigger = On<Gadget>("Trigger");
  EXPECT_EQ(trigger.target.Get(), &At("Board/Slot/Pin"));
  // Board's first component is a Gadget: a bare path takes the first one of the field's type.
  EXPECT_EQ(trigger.probe.Get(), &On<Probe>("Board"));
  // Inside a record, "." still means the object that carries the Gadget, not anything belonging to
  // the record.
  EXPECT_EQ(trigger.slots[0].anchor.Get(), &At("Trigger"));
  EXPECT_EQ(trigger.slots[1].anchor.Get(), &At("Trigger/Arm"));
  // Compares addresses, so the field must hold the very asset the content owns and not an equal
  // one. The ASSERT after it is needed because two nulls would also compare equal.
  EXPECT_EQ(trigger.recipe, content_->FindAsset("soup"));
  ASSERT_NE(trigger.recipe, nullptr);
  // Crosses a file border: "soup" is in assets.json and "tea" in drinks.json.
  EXPECT_EQ(trigger.recipe->follows, content_->FindAsset("tea"));
  EXPECT_TRUE(trigger.spawn.IsSet());
  EXPECT_EQ(trigger.spawn.Name(), "Bubble");
  EXPECT_EQ(trigger.icon.id, "star");
  EXPECT_TRUE(std::filesystem::exists(content_->SpriteFile("star")));

  const Gadget& board = On<Gadget>("Board");
  EXPECT_EQ(board.target.Get(), &At("Board"));
  // This field was written as "Board:Probe" and Trigger's as plain "Board". Both spellings must
  // give the same component.
  EXPECT_EQ(board.probe.Get(), &On<Probe>("Board"));
}

// The expected lines form three passes over the whole scene, each depth first with components in
// file order: created, then shown, then first activated. "Bubble/Core" is the ordinary object from
// scene.json; the template's Core would also have logged a Gadget.
TEST_P(ContentScene, EveryComponentIsCreatedBeforeAnyFirstActivationAndTheFirstActivationsRunAtLoad) {
  // No Tick has run: the first activations came from the load itself. The hidden object's probe
  // is created but waits for its first showing; the template's test build runs nothing.
  EXPECT_EQ(Journal(), (Lines{"Board:Gadget created", "Board:Probe created", "Board/Lamp:Probe created",
                              "Trigger:Gadget created", "Asleep:Probe created", "Bubble/Core:Probe created",
                              "Board:Gadget shown", "Board:Probe shown", "Board/Lamp:Probe shown",
                              "Trigger:Gadget shown", "Bubble/Core:Probe shown", "Board:Gadget first",
                              "Board:Probe first", "Board/Lamp:Probe first", "Trigger:Gadget first",
                              "Bubble/Core:Probe first"}));
  // Pin belongs to Board and Trigger is another root, so this shows that references across the
  // scene were set before the created hooks ran.
  EXPECT_EQ(On<Gadget>("Trigger").targetWhenCreated, &At("Board/Slot/Pin"));
  EXPECT_EQ(On<Gadget>("Board").targetWhenCreated, &At("Board"));
}

TEST_P(ContentScene, AnActionListRunsItsBoundOperationsInOrderWithTheirFixedArguments) {
  Journal().clear();
  On<Gadget>("Trigger").onFire.Invoke();
  // Hide and SetActive appear only through the hooks of the probes on their targets. Destroying
  // Litter leaves no line, as it has no component to log one.
  EXPECT_EQ(Journal(), (Lines{"Board:Gadget Add 2", "Board:Gadget Say hello", "Board/Lamp:Probe hidden",
                              "Board:Gadget Ping", "Board:Gadget Aim Board/Slot", "Asleep:Probe shown",
                              "Board:Gadget Add 3"}));
  EXPECT_FALSE(At("Board/Lamp").IsShown());
  EXPECT_TRUE(At("Asleep").IsShown());
  EXPECT_EQ(scene_.FindByPath("Litter"), nullptr);
  // 7 from the file, plus 2 and 3 from the two Add actions.
  EXPECT_EQ(On<Gadget>("Board").count, 12);

  // The arguments are bound once and stay for every later invoke; the destroyed target is passed
  // over.
  Journal().clear();
  // On the second run Lamp is already hidden and Asleep already shown, so those actions change
  // nothing and log nothing. Only the five component operations remain, and the count goes from 12
  // to 17.
  On<Gadget>("Trigger").onFire.Invoke();
  EXPECT_EQ(Journal(), (Lines{"Board:Gadget Add 2", "Board:Gadget Say hello", "Board:Gadget Ping",
                              "Board:Gadget Aim Board/Slot", "Board:Gadget Add 3"}));
  EXPECT_EQ(On<Gadget>("Board").count, 17);
}

// A content check reads what a list calls: each bound operation of a component, with its target,
// in list order; the object operations (Hide, Show, Destroy) are not among them.
TEST_P(ContentScene, AnActionListTellsWhichOperationOfWhichComponentEachBoundActionCalls) {
  std::vector<std::string> calls;
  for (const engine::ActionBinding& binding : On<Gadget>("Trigger").onFire.Bindings()) {
    EXPECT_EQ(binding.target.Get(), &On<Gadget>("Board"));
    calls.push_back(binding.operation);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"Add", "Say", "Ping", "Aim", "Add"}));
}

using ContentTemplate = ContentScene;

// The scene's own Bubble/Core is a valid but wrong target for these paths. The checks compare
// addresses, so a copy that resolved into that object or into the other copy fails.
TEST_P(ContentTemplate, EachCopyIsNamedAsACloneAndItsInnerReferencesPointIntoThatCopy) {
  const Template& bubble = On<Gadget>("Trigger").spawn;
  SceneObject* first = bubble.Instantiate(scene_, {});
  SceneObject* second = bubble.Instantiate(scene_, {});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (SceneObject* copy : {first, second}) {
    SCOPED_TRACE(copy == first ? "first copy" : "second copy");
    EXPECT_EQ(copy->Name(), "Bubble(Clone)");
    SceneObject* core = copy->Find("Core");
    ASSERT_NE(core, nullptr);
    const Gadget& root = On<Gadget>(*copy);
    EXPECT_EQ(root.target.Get(), core);
    EXPECT_EQ(root.probe.Get(), &On<Probe>(*core));
    // Paths the copy does not hold lead into the scene.
    EXPECT_EQ(root.slots[0].anchor.Get(), &At("Board/Lamp"));
    // The inner Gadget names only "Board", which is not part of the copy. As an object field it
    // takes the object, as a Probe field the first Probe on it.
    EXPECT_EQ(On<Gadget>(*core).target.Get(), &At("Board"));
    EXPECT_EQ(On<Gadget>(*core).probe.Get(), &On<Probe>("Board"));
  }
  EXPECT_NE(On<Gadget>(*first).target.Get(), On<Gadget>(*second).target.Get());
}

// Checks three directions in turn: an action of the first copy must not reach the second, changes
// to the first must not show in the second, and a third copy made afterwards must still start from
// the authored values.
TEST_P(ContentTemplate, TwoCopiesAreIndependentOfEachOtherAndOfTheTemplate) {
  const Template& bubble = On<Gadget>("Trigger").spawn;
  SceneObject* first = bubble.Instantiate(scene_, {});
  SceneObject* second = bubble.Instantiate(scene_, {});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  // The copy's action list was bound to the copy's own child.
  On<Gadget>(*first).onFire.Invoke();
  // The template binds one action, Add 1 on "./Core:Gadget", so the count goes from 0 to 1 in the
  // first copy and stays 0 in the other.
  EXPECT_EQ(On<Gadget>(*first->Find("Core")).count, 1);
  EXPECT_EQ(On<Gadget>(*second->Find("Core")).count, 0);

  // Changes a field on the root and the shown state of a child, so both kinds of state are covered
  // when the second and third copies are examined.
  On<Gadget>(*first).count = 99;
  first->Find("Core")->Hide();
  EXPECT_EQ(On<Gadget>(*second).count, 0);
  EXPECT_TRUE(second->Find("Core")->IsActiveInScene());

  SceneObject* third = bubble.Instantiate(scene_, {});
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(On<Gadget>(*third).count, 0);
  EXPECT_EQ(On<Gadget>(*third->Find("Core")).count, 0);
  EXPECT_TRUE(third->Find("Core")->IsShown());
}

// The position passed in replaces the template's authored [5, 6], and the new object goes to the
// end of the root list.
TEST_P(ContentTemplate, ACopyAtAWorldPositionIsATopLevelObjectStandingThere) {
  SceneObject* copy = On<Gadget>("Trigger").spawn.Instantiate(scene_, {3, 4, 0}, 30.0f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(&scene_.Root(scene_.RootCount() - 1), copy);
  EXPECT_EQ(copy->WorldPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(copy->WorldRotation(), 30.0f);
}

TEST_P(ContentTemplate, ACopyUnderAParentBecomesItsLastChildAtTheAuthoredPlace) {
  SceneObject& board = At("Board");
  SceneObject* copy = On<Gadget>("Trigger").spawn.Instantiate(board);
  ASSERT_NE(copy, nullptr);
  // Lamp and Slot were there before, so the copy is the third child. This is an ASSERT because
  // reading Child(2) with fewer children would end the whole test process.
  ASSERT_EQ(board.ChildCount(), 3u);
  EXPECT_EQ(&board.Child(2), copy);
  EXPECT_EQ(copy->Path(), "Board/Bubble(Clone)");
  // No position is passed in this form, so the authored [5, 6] is kept and taken relative to
  // Board.
  EXPECT_EQ(copy->LocalPosition(), (Vec3{5, 6, 0}));
  // Below a parent the template's own name still leads into the copy.
  EXPECT_EQ(On<Gadget>(*copy).target.Get(), copy->Find("Core"));
}

// The copy goes through the same passes as a loaded scene, created for the whole copy before
// shown. The difference is the last pass: a load runs the first activations itself, while a copy
// waits for the next Tick.
TEST_P(ContentTemplate, ACopyIsCreatedAndShownAtOnceAndFirstActivatedInTheNextFrame) {
  Journal().clear();
  SceneObject* copy = On<Gadget>("Trigger").spawn.Instantiate(scene_, {});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Journal(), (Lines{"Bubble(Clone):Gadget created", "Bubble(Clone)/Core:Probe created",
                              "Bubble(Clone)/Core:Gadget created", "Bubble(Clone):Gadget shown",
                              "Bubble(Clone)/Core:Probe shown", "Bubble(Clone)/Core:Gadget shown"}));
  // The handle already pointed into the new copy when its created hook ran, so the paths are
  // redirected before the lifecycle starts.
  EXPECT_EQ(On<Gadget>(*copy).targetWhenCreated, copy->Find("Core"));

  Journal().clear();
  scene_.Tick(0.1f);
  EXPECT_EQ(Journal(), (Lines{"Bubble(Clone):Gadget first", "Bubble(Clone)/Core:Probe first",
                              "Bubble(Clone)/Core:Gadget first"}));
}

INSTANTIATE_TEST_SUITE_P(Content, ContentScene, ::testing::Values(BuildTurn::First, BuildTurn::Later),
                         BuildName);
// The alias uses the same fixture under a second suite name. GoogleTest goes by that name, so
// these tests need an instantiation of their own to run.
INSTANTIATE_TEST_SUITE_P(Content, ContentTemplate, ::testing::Values(BuildTurn::First, BuildTurn::Later),
                         BuildName);

// One faulty file added to the well-formed folder, and the single fault it must produce. The file
// is named "<name>.json"; names of duplicates sort after the base files, so theirs is the second.
struct FaultCase {
  // Serves as file name, as test name and as trace text, so it must be unique in the table and
  // hold only letters, digits and underscores.
  std::string name;
  // The complete text of the file. It is not always valid JSON, as some cases are about text the
  // parser has to refuse.
  std::string json;
  // The path of the object at fault, or the id of an asset or the name of a template. It is empty
  // when the fault cannot be tied to any of them, as with a syntax error.
  std::string objectPath;
  // For component and asset data, the type and the way to the value, such as
  // "Gadget.slots[1].count" with indices from 0. Otherwise it is a bare key such as "postion", or
  // empty.
  std::string field;
  // Pieces of the message that must all occur in it, in any order. The rest of the wording is left
  // free.
  std::vector<std::string> words;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter. Without it the
// struct would be shown as raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

FaultCase Fault(std::string name, std::string json, std::string objectPath, std::string field,
                std::vector<std::string> words) {
  // The values are matched to the members by position, so this order has to follow the order of
  // the fields in FaultCase.
  return {std::move(name), std::move(json), std::move(objectPath), std::move(field), std::move(words)};
}

// A fault among the fields of a Gadget on the top-level object "A".
FaultCase InGadget(std::string name, const std::string& fields, const std::string& field,
                   std::vector<std::string> words) {
  // The fields are spliced in behind the type. With "count": "three" the component becomes
  // {"type": "Gadget", "count": "three"}, and the expected field "count" becomes "Gadget.count".
  return Fault(std::move(name),
               R"({"objects": [{"name": "A", "components": [{"type": "Gadget", )" + fields + "}]}]}", "A",
               "Gadget." + field, std::move(words));
}

// Each entry must cause exactly one error, both alone and with all the others in the same folder,
// because one test counts them together. The cases build on the well-formed folder: they use
// Board, Board/Slot, "soup", "coin" and Bubble, so renaming those there changes the faults here.
// Most of them reuse the object name "A", and only the file tells those reports apart.
const std::vector<FaultCase> kFaults = {
    Fault("unknown_component", R"({"objects": [{"name": "A", "components": [{"type": "Gizmo"}]}]})", "A",
          "Gizmo", {"unknown component type \"Gizmo\""}),
    InGadget("unknown_field", R"("cuont": 1)", "cuont",
             {"unknown field \"cuont\"",
              "count, speed, armed, label, offset, target, probe, spawn, onFire, icon, slots, recipe"}),
    InGadget("int_given_text", R"("count": "three")", "count", {"expected an integer", "\"three\""}),
    InGadget("float_given_text", R"("speed": "fast")", "speed", {"expected a number", "\"fast\""}),
    InGadget("bool_given_number", R"("armed": 1)", "armed", {"expected true or false", "number 1"}),
    InGadget("text_given_list", R"("label": [])", "label", {"expected a text"}),
    InGadget("vector_not_a_list", R"("slots": {"count": 1})", "slots", {"expected a list", "object"}),
    InGadget("point_of_one_number", R"("offset": [1])", "offset", {"expected [x, y] or [x, y, z]"}),
    InGadget("number_above_bounds", R"("speed": 1e6)", "speed", {"value 1e+06 is out of range (0 to 100)"}),
    InGadget("number_below_bounds", R"("speed": -0.5)", "speed", {"value -0.5 is out of range (0 to 100)"}),
    InGadget("point_coordinate_out_of_bounds", R"("offset": [1, 2000])", "offset",
             {"value 2000 is out of range (-1000 to 1000)"}),
    InGadget("record_field_out_of_bounds", R"("slots": [{"count": 1}, {"count": -2147483648}])",
             "slots[1].count", {"value -2.14748e+09 is out of range (0 to 50)"}),
    InGadget("number_beyond_float", R"("speed": 1e39)", "speed", {"1e+39", "beyond the range of a float"}),
    InGadget("point_beyond_float", R"("offset": [1, -1e39])", "offset", {"beyond the range of a float"}),
    InGadget("integer_above_range", R"("count": 3000000000)", "count",
             {"3000000000", "out of the 32-bit range"}),
    InGadget("integer_below_range", R"("count": -3000000000)", "count",
             {"-3000000000", "out of the 32-bit range"}),
    // Above the signed 64-bit range: the reader must not wrap it around into a small number.
    InGadget("integer_far_above_range", R"("count": 18446744073709551615)", "count",
             {"18446744073709551615", "out of the 32-bit range"}),
    InGadget("record_unknown_field", R"("slots": [{"count": 1}, {"cuont": 2}])", "slots[1].cuont",
             {"unknown field \"cuont\"", "count, label, anchor"}),
    InGadget("object_path_unresolved", R"("target": "Board/Missing")", "target",
             {"no object at path \"Board/Missing\""}),
    InGadget("record_path_unresolved", R"("slots": [{}, {"anchor": "Nowhere"}])", "slots[1].anchor",
             {"no object at path \"Nowhere\""}),
    InGadget("component_absent", R"("probe": "Board/Slot")", "probe",
             {"object \"Board/Slot\" has no component"}),
    InGadget("component_of_another_type", R"("probe": "Board:Gadget")", "probe",
             {"has no component Gadget that fits"}),
    InGadget("component_type_unknown", R"("probe": "Board:Gizmo")", "probe",
             {"unknown component type \"Gizmo\" in \"Board:Gizmo\""}),
    InGadget("asset_unknown", R"("recipe": "chowder")", "recipe", {"no asset with id \"chowder\""}),
    InGadget("asset_of_another_kind", R"("recipe": "coin")", "recipe",
             {"asset \"coin\" is not of the kind this field takes"}),
    InGadget("template_missing", R"("spawn": "Balloon")", "spawn", {"no template named \"Balloon\""}),
    InGadget("sprite_missing", R"("icon": "moon")", "icon", {"no sprite \"moon\""}),
    InGadget("action_unknown_operation",
             R"("onFire": [{"target": "Board:Gadget", "operation": "Ping"},
                           {"target": "Board:Gadget", "operation": "Explode"}])",
             "onFire[1]", {"Gadget has no operation \"Explode\""}),
    InGadget("action_unknown_object_operation", R"("onFire": [{"target": "Board", "operation": "Explode"}])",
             "onFire[0]", {"objects have no operation \"Explode\"", "Show, Hide, SetActive, Destroy"}),
    InGadget("action_argument_of_wrong_type",
             R"("onFire": [{"target": "Board:Gadget", "operation": "Add", "argument": "two"}])", "onFire[0]",
             {"\"two\"", "does not fit"}),
    InGadget("action_argument_out_of_range",
             R"("onFire": [{"target": "Board:Gadget", "operation": "Add", "argument": 5000000000}])",
             "onFire[0]", {"5000000000", "does not fit"}),
    InGadget("action_argument_missing", R"("onFire": [{"target": "Board:Gadget", "operation": "Say"}])",
             "onFire[0]", {"needs an argument"}),
    InGadget("action_argument_unexpected",
             R"("onFire": [{"target": "Board:Gadget", "operation": "Ping", "argument": 1}])", "onFire[0]",
             {"takes no argument"}),
    InGadget("action_target_unresolved", R"("onFire": [{"target": "Nowhere:Gadget", "operation": "Ping"}])",
             "onFire[0]", {"no object at path \"Nowhere\""}),
    Fault("fault_in_a_child",
          R"({"objects": [{"name": "A", "children": [{"name": "B",
                            "components": [{"type": "Gadget", "armed": "yes"}]}]}]})",
          "A/B", "Gadget.armed", {"expected true or false"}),
    Fault("object_unknown_key", R"({"objects": [{"name": "A", "postion": [1, 2]}]})", "A", "postion",
          {"unknown key \"postion\"", "position"}),
    Fault("object_without_name", R"({"objects": [{"components": []}]})", "", "",
          {"an object needs a \"name\" text"}),
    Fault("objects_not_a_list", R"({"objects": {"name": "A"}})", "", "objects", {"expected a list"}),
    Fault("asset_field_of_wrong_type",
          R"({"assets": [{"type": "Recipe", "id": "stew", "servings": "many"}]})", "stew", "Recipe.servings",
          {"expected an integer"}),
    Fault("asset_reference_unresolved",
          R"({"assets": [{"type": "Recipe", "id": "broth", "follows": "nothing"}]})", "broth",
          "Recipe.follows", {"no asset with id \"nothing\""}),
    Fault("asset_type_unknown", R"({"assets": [{"type": "Gizmo", "id": "gizmo"}]})", "gizmo", "",
          {"unknown asset type \"Gizmo\""}),
    Fault("duplicate_asset_id", R"({"assets": [{"type": "Recipe", "id": "soup"}]})", "soup", "",
          {"a second asset with id \"soup\""}),
    Fault("duplicate_template_name", R"({"templates": [{"name": "Bubble"}]})", "Bubble", "",
          {"a second template named \"Bubble\""}),
    Fault("syntax_error", "{\n  \"objects\": [\n    {\"name\": \"A\",, }\n  ]\n}", "", "",
          {"line 3", "not valid JSON"}),
    Fault("unknown_section", R"({"prefabs": []})", "", "prefabs", {"unknown section"}),
    // The parser recurses once per level: nesting this deep would overflow the stack.
    Fault("nested_far_too_deep", "{\"objects\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
          "", "", {"line 1", "nested deeper than 100 levels"}),
    Fault("number_beyond_double", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})", "", "",
          {"not readable JSON", "1e400"}),
    Fault("text_of_invalid_utf8", "{\"objects\": [{\"name\": \"A\xff\"}]}", "", "",
          {"line 1", "not valid JSON"}),
    Fault("fault_in_a_template",
          R"({"templates": [{"name": "Broken", "children": [{"name": "Inner",
                        "components": [{"type": "Gadget", "target": "Broken/Missing"}]}]}]})",
          "Broken/Inner", "Gadget.target", {"no object at path \"Broken/Missing\""}),
};

// Writing a case and looking for its error both go through this function, so the two names cannot
// drift apart.
std::string FileOf(const FaultCase& fault) { return fault.name + ".json"; }

// Place and field must match exactly, the message only in pieces. The checks are EXPECTs, so one
// run shows all the differences of an error.
void ExpectReported(const engine::LoadError& error, const FaultCase& fault) {
  EXPECT_EQ(error.where.file, FileOf(fault));
  EXPECT_EQ(error.where.objectPath, fault.objectPath);
  EXPECT_EQ(error.where.field, fault.field);
  for (const std::string& word : fault.words)
    EXPECT_NE(error.message.find(word), std::string::npos)
        << "\"" << word << "\" missing from: " << error.message;
}

class ContentFault : public SceneFolder, public ::testing::WithParamInterface<FaultCase> {};

// Some faults come up in the load and others only in the build, so both steps run before the count
// is checked. A count of one also means that the fault caused no follow-up errors elsewhere, for
// instance in Trigger, which still refers to "soup" when a second "soup" is added.
TEST_P(ContentFault, IsReportedAloneWithItsFileObjectPathAndField) {
  WriteSceneFolder();
  Write(FileOf(GetParam()), GetParam().json);
  EXPECT_FALSE(LoadAndBuild());
  // Also guards the access to the first element below.
  ASSERT_EQ(errors_.size(), 1u) << Listing();
  ExpectReported(errors_[0], GetParam());
}

INSTANTIATE_TEST_SUITE_P(Content, ContentFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

using ContentFaults = SceneFolder;

// Puts the whole table into one folder. A file that cannot be parsed at all must not keep the
// faults of the other files from being reported.
TEST_F(ContentFaults, EveryFaultOfAFolderIsReportedInTheSameLoad) {
  WriteSceneFolder();
  for (const FaultCase& fault : kFaults) Write(FileOf(fault), fault.json);
  EXPECT_FALSE(LoadAndBuild());
  EXPECT_EQ(errors_.size(), kFaults.size()) << Listing();
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const engine::LoadError* found = nullptr;
    // The file name is enough to find the right error, because each case has a file of its own and
    // the total has just been compared with the number of cases.
    for (const auto& error : errors_)
      if (error.where.file == FileOf(fault)) found = &error;
    ASSERT_NE(found, nullptr) << Listing();
    ExpectReported(*found, fault);
  }
}

TEST_F(ContentFaults, AFaultySceneRunsNoLifecycleAtAll) {
  WriteSceneFolder();
  Write("fault.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "Nowhere"}]}]})");
  Load();
  // The unresolved path is not a load error; it can only be found when the build has objects to
  // look among. This makes sure that the false result below comes from the build.
  ASSERT_TRUE(errors_.empty()) << Listing();
  EXPECT_FALSE(Build());
  // The other objects of the folder are well formed, yet they log nothing either: one fault holds
  // back the hooks of the whole scene.
  EXPECT_EQ(Journal(), Lines{});
}

TEST_F(ContentFaults, AFaultySceneIsReadAndReportedAgainOnEveryBuild) {
  WriteSceneFolder();
  Write("fault.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "Nowhere"}]}]})");
  Load();
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE("build " + std::to_string(build));
    tidepaw_test::HeadlessScene scene;
    EXPECT_FALSE(content_->BuildScene(scene, errors_));
    ASSERT_EQ(errors_.size(), static_cast<std::size_t>(build)) << Listing();
    EXPECT_EQ(errors_.back().where.objectPath, "A");
    // The rules of the game's content check read the scene a faulty build leaves.
    EXPECT_NE(scene.FindByPath("Board/Slot/Pin"), nullptr);
  }
  EXPECT_EQ(Journal(), Lines{});
}

// Paths are tried under every top-level object of their first name, the scene's own first, so a
// build into a scene that is not empty may resolve differently from a copy of a clean read.
TEST_F(ContentFaults, ABuildIntoASceneWithObjectsIsReadAndItsPathsReachThoseObjects) {
  WriteSceneFolder();
  Load();
  {
    tidepaw_test::HeadlessScene first;
    ASSERT_TRUE(content_->BuildScene(first, errors_)) << Listing();
  }
  SceneObject& board = scene_.CreateObject("Board");
  board.Add<Gadget>();
  const Probe& probe = board.Add<Probe>();
  ASSERT_TRUE(Build()) << Listing();
  EXPECT_EQ(On<Gadget>("Trigger").probe.Get(), &probe);
  EXPECT_EQ(On<Gadget>("Trigger").target.Get(), scene_.FindByPath("Board/Slot/Pin"));
  EXPECT_NE(scene_.FindByPath("Board/Slot/Pin"), nullptr);
}

TEST_F(ContentFaults, AFaultInsideATemplateIsFoundWhenTheSceneIsBuiltAndNamesTheTemplatesFile) {
  WriteSceneFolder();
  // No object spawns this template, so its faults must come out without a copy ever being asked
  // for. It has a value of the wrong type and a dead path, and the first must not hide the second.
  Write("broken.json", R"({"templates": [{"name": "Broken", "children": [{"name": "Inner",
      "components": [{"type": "Gadget", "count": "x", "target": "Broken/Missing"}]}]}]})");
  Load();
  ASSERT_TRUE(errors_.empty()) << Listing();
  EXPECT_FALSE(Build());
  ASSERT_EQ(errors_.size(), 2u) << Listing();
  for (const auto& error : errors_) {
    EXPECT_EQ(error.where.file, "broken.json");
    EXPECT_EQ(error.where.objectPath, "Broken/Inner");
  }
  EXPECT_EQ(errors_[0].where.field, "Gadget.count");
  EXPECT_EQ(errors_[1].where.field, "Gadget.target");
  EXPECT_EQ(Journal(), Lines{});
}

TEST_F(ContentFaults, EachUnresolvedReferenceNamesItsOwnFileObjectAndField) {
  // The path "A" exists in both files, so an error that kept only the path and not the file could
  // not be told from another.
  WriteSceneFolder();
  // Two references on one object, a deep child, a sibling after it, and an object of the same
  // path in a second file.
  Write("one.json", R"({"objects": [{"name": "A",
      "components": [{"type": "Gadget", "target": "Gone1", "probe": "Gone2"}],
      "children": [{"name": "Deep", "children": [{"name": "Deeper",
                      "components": [{"type": "Gadget", "target": "Gone3"}]}]},
                   {"name": "Next", "components": [{"type": "Gadget", "probe": "Gone4"}]}]}]})");
  Write("two.json", R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "Gone5"}]}]})");
  Load();
  ASSERT_TRUE(errors_.empty()) << Listing();
  EXPECT_FALSE(Build());
  struct Expected {
    const char* file;
    const char* objectPath;
    const char* field;
    // The name is searched for with its quotes, so it has to be the complete path in the message
    // and not part of a longer one.
    const char* missing;
  };
  // The errors are compared in order: file by file, and parents before children. Within one object
  // the order is not that of the text, as "probe" is expected before "target" although the file
  // writes it second.
  const std::vector<Expected> expected = {
      {"one.json", "A", "Gadget.probe", "Gone2"},
      {"one.json", "A", "Gadget.target", "Gone1"},
      {"one.json", "A/Deep/Deeper", "Gadget.target", "Gone3"},
      {"one.json", "A/Next", "Gadget.probe", "Gone4"},
      {"two.json", "A", "Gadget.target", "Gone5"},
  };
  ASSERT_EQ(errors_.size(), expected.size()) << Listing();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].missing);
    EXPECT_EQ(errors_[i].where.file, expected[i].file);
    EXPECT_EQ(errors_[i].where.objectPath, expected[i].objectPath);
    EXPECT_EQ(errors_[i].where.field, expected[i].field);
    EXPECT_NE(errors_[i].message.find(std::string("\"") + expected[i].missing + "\""), std::string::npos)
        << errors_[i].message;
  }
}

// More references than the resolve pass looks up at once, each to an object of its own: object
// paths, component paths, relative paths, bound actions with an object argument, and some to
// nothing. Each lands on its own target, and each missing one is reported at its own object.
TEST_F(ContentFaults, EachOfManyReferencesLandsOnItsOwnTargetAndEachMissingOneIsReportedAtItsObject) {
  // The references are computed from the item number, so the checks at the end can work out the
  // same targets again without storing them.
  constexpr int kItems = 100;
  // The remainder keeps the number in range whatever the factor: 7 * 99 + 3 is 696, which gives
  // Row/Item96.
  const auto item = [](int i) { return "Row/Item" + std::to_string(i % kItems); };
  // True for 0, 9, 18 and so on up to 99, which makes 12 missing targets spread over the row.
  const auto missing = [](int i) { return i % 9 == 0; };
  std::string items;
  for (int i = 0; i < kItems; ++i) {
    // The factors 7, 13 and 3 share no divisor with 100, so those references spread over all
    // items. The action targets use 5 and repeat: they reach 20 items, five times each.
    const std::string target = missing(i) ? "Row/Gone" + std::to_string(i) : item(7 * i + 3);
    // Even items use a path relative to themselves and odd ones a full path with a component type.
    // Item1 asks for "Row/Item16/Core:Probe".
    const std::string probe = i % 2 == 0 ? "./Core" : item(11 * i + 5) + "/Core:Probe";
    // The comma goes in front of each item but the first, since JSON allows none at the end of a
    // list.
    items += (i == 0 ? "" : ",") + std::string(R"({"name": "Item)") + std::to_string(i) +
             R"(", "components": [{"type": "Gadget", "target": ")" + target + R"(", "probe": ")" + probe +
             R"(", "slots": [{"anchor": ")" + item(13 * i + 1) + R"("}], "onFire": [{"target": ")" +
             item(5 * i + 2) + R"(:Gadget", "operation": "Aim", "argument": ")" + item(3 * i + 4) +
             R"(/Core"}]}], "children": [{"name": "Core", "components": [{"type": "Probe"}]}]})";
  }
  Write("row.json", R"({"objects": [{"name": "Row", "children": [)" + items + "]}]}");
  Load();
  ASSERT_TRUE(errors_.empty()) << Listing();
  EXPECT_FALSE(Build());

  Lines reportedAt;
  for (const auto& error : errors_) {
    reportedAt.push_back(error.where.objectPath);
    EXPECT_EQ(error.where.field, "Gadget.target");
    // "Row/Item" has 8 characters, so the rest of the path is the item's number: an error at
    // "Row/Item18" must speak of "Row/Gone18".
    EXPECT_NE(error.message.find("\"Row/Gone" + error.where.objectPath.substr(8) + "\""), std::string::npos)
        << error.message;
  }
  Lines missingAt;
  for (int i = 0; i < kItems; ++i)
    if (missing(i)) missingAt.push_back(item(i));
  // Compares the lists in order, so the errors must follow the order of the items in the scene,
  // whatever order the lookups finished in.
  EXPECT_EQ(reportedAt, missingAt);

  for (int i = 0; i < kItems; ++i) {
    SCOPED_TRACE(item(i));
    const Gadget& gadget = On<Gadget>(item(i));
    // The failed build still leaves its scene, with the good references set and the missing ones
    // null. At is reached only for items that have a target, as it throws when nothing is there.
    EXPECT_EQ(gadget.target.Get(), missing(i) ? nullptr : &At(item(7 * i + 3)));
    EXPECT_EQ(gadget.probe.Get(), &On<Probe>(i % 2 == 0 ? item(i) + "/Core" : item(11 * i + 5) + "/Core"));
    ASSERT_EQ(gadget.slots.size(), 1u);
    EXPECT_EQ(gadget.slots[0].anchor.Get(), &At(item(13 * i + 1)));
    Journal().clear();
    // The actions are bound although the build failed, so they can be invoked by hand. Item2 calls
    // Aim on the Gadget of Item12 with the Core of Item10.
    gadget.onFire.Invoke();
    EXPECT_EQ(Journal(), Lines{item(5 * i + 2) + ":Gadget Aim " + item(3 * i + 4) + "/Core"});
  }
}

// With no file to blame, the place of the error holds the full path of the folder. The content
// object is not used afterwards.
TEST_F(ContentFaults, AMissingFolderIsReportedByItsPath) {
  content_ = Content::Load(dir_.Path() / "absent", registry_, errors_);
  ASSERT_EQ(errors_.size(), 1u) << Listing();
  EXPECT_EQ(errors_[0].where.file, (dir_.Path() / "absent").string());
  EXPECT_NE(errors_[0].message.find("does not exist"), std::string::npos);
}

// A scene kept in files by name: the index includes the top-level files and the template, a file
// includes its object's children in place, and a copy of the template changes a few values. The
// template names its own child both ways, from itself ("./Core") and from its name ("Tree/Core"),
// and the scene holds an object named like it, so a copy's reference has a wrong place to land in.
class SplitScene : public ContentFolder {
 protected:
  void WriteFile(const std::string& file, const std::string& json) {
    std::filesystem::create_directories((dir_.Path() / file).parent_path());
    Write(file, json);
  }
  void WriteSplitScene(const std::string& copy) {
    WriteFile("scene/index.json", R"({"objects": [{"include": "Isle.json"}, {"name": "Last"},
                                                  {"name": "Tree", "children": [{"name": "Core",
                                                   "components": [{"type": "Probe"}]}]}],
                                      "templates": [{"include": "templates/Tree.json"}]})");
    WriteFile("scene/templates/Tree.json", R"({"templates": [
      {"name": "Tree", "components": [{"type": "Gadget", "count": 3, "label": "tree", "target": "./Core",
                                       "probe": "Tree/Core:Probe"}],
       "children": [{"name": "Core", "position": [0, 1], "components": [{"type": "Probe"}]}]}]})");
    WriteFile("scene/Isle.json", R"({"objects": [
      {"name": "Isle", "children": [{"name": "Shore"}, {"include": "Isle/Grove.json"}, {"name": "Tail"}]}]})");
    WriteFile("scene/Isle/Grove.json", R"({"objects": [)" + copy + R"(, {"name": "Rock"}]})");
  }
};

TEST_F(SplitScene, BuildsTheFilesInTheOrderTheyAreIncludedAndACopyAsItsTemplateWithItsOverrides) {
  WriteSplitScene(R"({"name": "Tree1", "template": "Tree", "position": [4, 5],
                      "override": {".:Gadget": {"count": 9}, "./Core": {"position": [0, 2]}}})");
  ASSERT_TRUE(LoadAndBuild()) << Listing();
  std::vector<std::string> order;
  scene_.Walk([&](SceneObject& object) { order.push_back(object.Path()); });
  EXPECT_EQ(order, (Lines{"Isle", "Isle/Shore", "Isle/Tree1", "Isle/Tree1/Core", "Isle/Rock", "Isle/Tail",
                          "Last", "Tree", "Tree/Core"}));
  const Gadget& gadget = On<Gadget>("Isle/Tree1");
  EXPECT_EQ(gadget.count, 9);
  EXPECT_EQ(gadget.label, "tree");
  EXPECT_EQ(gadget.target.Get(), &At("Isle/Tree1/Core"));
  EXPECT_EQ(gadget.probe.Get(), &On<Probe>("Isle/Tree1/Core"));
  EXPECT_EQ(At("Isle/Tree1").LocalPosition(), (Vec3{4, 5, 0}));
  EXPECT_EQ(At("Isle/Tree1/Core").LocalPosition(), (Vec3{0, 2, 0}));
  EXPECT_EQ(content_->SceneFileOf("Isle/Tree1/Core"), "scene/Isle/Grove.json");
  EXPECT_EQ(content_->SceneFileOf("Isle/Tail"), "scene/Isle.json");
}

struct SplitFault {
  const char* name;
  std::string copy;  // the first object of scene/Isle/Grove.json
  std::string where;
  std::string message;
};

class SplitSceneFault : public SplitScene, public ::testing::WithParamInterface<SplitFault> {};

TEST_P(SplitSceneFault, IsReportedWithTheFileObjectAndFieldItIsWrittenAt) {
  WriteSplitScene(GetParam().copy);
  EXPECT_FALSE(LoadAndBuild());
  ASSERT_EQ(errors_.size(), 1u) << Listing();
  EXPECT_EQ(errors_[0].where.file + ": " + errors_[0].where.objectPath + ": " + errors_[0].where.field,
            GetParam().where);
  EXPECT_NE(errors_[0].message.find(GetParam().message), std::string::npos) << errors_[0].message;
}

const SplitFault kSplitFaults[] = {
    {"OverrideOfAnUnknownChild",
     R"({"name": "Tree1", "template": "Tree", "override": {"./Bark": {"shown": false}}})",
     "scene/Isle/Grove.json: Isle/Tree1: override[\"./Bark\"]",
     "the template \"Tree\" has no object \"./Bark\""},
    {"OverrideOfAnUnknownComponent",
     R"({"name": "Tree1", "template": "Tree", "override": {"./Core:Gadget": {"count": 1}}})",
     "scene/Isle/Grove.json: Isle/Tree1: override[\"./Core:Gadget\"]",
     "the object \"./Core\" of the template \"Tree\" has no component Gadget"},
    {"OverrideOfAnUnknownField",
     R"({"name": "Tree1", "template": "Tree", "override": {".:Gadget": {"cnt": 1}}})",
     "scene/Isle/Grove.json: Isle/Tree1: Gadget.cnt", "unknown field \"cnt\" of Gadget"},
    {"OverrideOfABadValue",
     R"({"name": "Tree1", "template": "Tree", "override": {".:Gadget": {"speed": 500}}})",
     "scene/Isle/Grove.json: Isle/Tree1: Gadget.speed", "value 500 is out of range (0 to 100)"},
    {"OverrideOfAnObjectsComponents",
     R"({"name": "Tree1", "template": "Tree", "override": {"./Core": {"components": []}}})",
     "scene/Isle/Grove.json: Isle/Tree1/Core: components", "an override of an object changes its shown"},
    {"OverrideOfTheCopyItself",
     R"({"name": "Tree1", "template": "Tree", "override": {".": {"shown": false}}})",
     "scene/Isle/Grove.json: Isle/Tree1: override[\".\"]", "written beside \"template\""},
    {"CopyWithChildrenOfItsOwn", R"({"name": "Tree1", "template": "Tree", "children": []})",
     "scene/Isle/Grove.json: Isle/Tree1: children", "its components and children are the template's"},
    {"CopyOfAnUnknownTemplate", R"({"name": "Tree1", "template": "Bush"})",
     "scene/Isle/Grove.json: Isle/Tree1: template", "no template named \"Bush\""},
    {"RelativePathToAMissingChild",
     R"({"name": "Post", "components": [{"type": "Gadget", "target": "./Top"}]})",
     "scene/Isle/Grove.json: Isle/Post: Gadget.target", "no object at path \"./Top\""},
    {"RelativePathUpwards", R"({"name": "Post", "components": [{"type": "Gadget", "target": "./../Rock"}]})",
     "scene/Isle/Grove.json: Isle/Post: Gadget.target", "never up with \"..\""},
};

INSTANTIATE_TEST_SUITE_P(Content, SplitSceneFault, ::testing::ValuesIn(kSplitFaults),
                         [](const ::testing::TestParamInfo<SplitFault>& info) { return info.param.name; });

TEST_F(SplitScene, AnIncludeThatLeavesTheFolderIsMissingOrRepeatedAndAFileNothingIncludesAreFaults) {
  struct Case {
    const char* name;
    std::string include;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"up and out", "../../secret.json", "must name a .json file from this file's folder down"},
      {"from the top", "/etc/hosts.json", "must name a .json file from this file's folder down"},
      {"not a data file", "Grove.txt", "must name a .json file"},
      {"missing", "Gone.json", "no file \"scene/Isle/Gone.json\" to include"},
      {"twice", "Grove.json\"}, {\"include\": \"Isle/Grove.json",
       "\"scene/Isle/Grove.json\" is included a second time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    WriteSplitScene(R"({"name": "Tree1", "template": "Tree"})");
    WriteFile("secret.json", R"({"objects": []})");
    WriteFile("scene/Isle.json",
              R"({"objects": [{"name": "Isle", "children": [{"include": "Isle/)" + c.include + R"("}]}]})");
    Load();
    std::string report = Listing();
    EXPECT_NE(report.find("scene/Isle.json: Isle: children: "), std::string::npos) << report;
    EXPECT_NE(report.find(c.fault), std::string::npos) << report;
  }
  errors_.clear();
  WriteSplitScene(R"({"name": "Tree1", "template": "Tree"})");
  WriteFile("scene/Isle/Spare.json", R"({"objects": [{"name": "Spare"}]})");
  Load();
  ASSERT_EQ(errors_.size(), 1u) << Listing();
  EXPECT_EQ(errors_[0].ToString(),
            "scene/Isle/Spare.json: no file includes it: the scene is what scene/index.json includes");
}

}  // namespace
}  // namespace content_test
