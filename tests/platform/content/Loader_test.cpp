/*
 * Loads valid content and checks what comes out of it: scenes with their objects, components and
 * field values, references by id or by asset path, template instances with their overrides, and
 * cached assets. A test writes JSON files or passes text, loads it through Content and then looks
 * at the live objects. Recorder components log their hooks, and TakeEvents hands over that log and
 * empties it, so a second call shows only what happened since. The last two tests check that the
 * caches can be dropped and filled again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/RunState.h"
#include "tests/platform/content/ContentTest.h"

using Platform::Content;
using Platform::Quat;
using Platform::Rgba;
using Platform::SceneManager;
using Platform::Vec2;
using Platform::Vec3;

namespace ContentTests {
namespace {

using LoaderTest = ContentTest;

// Every field kind and every way of naming a reference, with forward references to ids
// defined later in the file.
constexpr const char* kEverything = R"({"objects": [
  {"name": "Hub", "id": "hub", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
   "scale": [2, 3, 4],
   "components": [
     {"type": "ContentTests.Kitchen", "id": "kitchen", "fields": {
       "flag": true, "count": -42, "big": 9007199254740993, "ratio": 0.5, "precise": 0.1,
       "text": "say \"hi\"", "faction": "Blue", "traits": ["Fast", "Flying"],
       "v2": [1, 2], "v3": [3, 4, 5], "turn": [0, 0, 90], "tint": "#ff8000",
       "limits": {"low": 1, "high": 2}, "numbers": [7, 8, 9],
       "route": [{"label": "a", "at": [1, 0, 0], "marker": {"ref": "tail"}}, {"label": "b"}],
       "target": {"ref": "tail"},
       "recorder": {"ref": "tail"},
       "otherRecorder": {"ref": "tailRecorder"},
       "anchor": {"ref": "child"},
       "group": [{"ref": "grandchild"}, null, {"ref": "kitchen"}],
       "secret": 11}}],
   "children": [
     {"name": "Child", "id": "child", "active": false, "position": [0, 1, 0],
      "children": [{"name": "Grandchild", "id": "grandchild"}]}]},
  {"name": "Tail", "id": "tail", "components": [
     {"type": "Recorder", "id": "tailRecorder", "enabled": false,
      "fields": {"value": 5, "partner": {"ref": "kitchen"}}}]}
]})";

TEST_F(LoaderTest, SceneReadsObjectsComponentsAndEveryFieldKind) {
    Write("scenes/Everything", kEverything);
    // One load covers the whole text, so a failure here stops the test before the single checks
    // can tell which field was at fault.
    Platform::Scene& scene = Content::LoadScene("scenes/Everything");

    EXPECT_EQ(&SceneManager::ActiveScene(), &scene);
    // The scene is named after the last part of its path.
    EXPECT_EQ(scene.Name(), "Everything");
    EXPECT_EQ(scene.Path(), "scenes/Everything");
    // An ASSERT, because RootAt(1) below needs both roots. The size and null checks further down
    // stop the test early for the same reason.
    ASSERT_EQ(scene.RootCount(), 2U);
    SceneObject& hub = scene.RootAt(0);
    SceneObject& tail = scene.RootAt(1);
    EXPECT_EQ(hub.Name(), "Hub");
    EXPECT_EQ(hub.Layer(), 3);
    EXPECT_EQ(hub.GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
    // The file gives angles in degrees and the object holds a quaternion, so rounding is allowed
    // for by comparing the angle between the two.
    EXPECT_LT(Quat::Angle(hub.GetTransform().LocalRotation(), Quat::Euler(0, 90, 0)), 0.01F);
    EXPECT_EQ(hub.GetTransform().LocalScale(), (Vec3{2, 3, 4}));
    ASSERT_EQ(hub.ChildObjectCount(), 1U);
    SceneObject& child = hub.ChildObject(0);
    EXPECT_EQ(child.Name(), "Child");
    EXPECT_FALSE(child.ActiveSelf());
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vec3{0, 1, 0}));
    ASSERT_EQ(child.ChildObjectCount(), 1U);
    SceneObject& grandchild = child.ChildObject(0);
    EXPECT_EQ(grandchild.Name(), "Grandchild");
    // The file does not switch the grandchild off. It is inactive because its parent has "active":
    // false.
    EXPECT_FALSE(grandchild.ActiveInHierarchy());

    auto* k = hub.GetComponent<Kitchen>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->flag);
    EXPECT_EQ(k->count, -42);
    // This is 2^53 + 1, the first whole number a double can't hold. Reading it by way of a double
    // would give 9007199254740992.
    EXPECT_EQ(k->big, 9007199254740993LL);
    EXPECT_EQ(k->ratio, 0.5F);
    // Exact equality shows the value never passed through a float, which would have changed its
    // later digits.
    EXPECT_EQ(k->precise, 0.1);
    EXPECT_EQ(k->text, "say \"hi\"");
    EXPECT_EQ(k->faction, Faction::Blue);
    // The two names "Fast" and "Flying" are combined into one flags value.
    EXPECT_EQ(static_cast<int>(k->traits), 5);
    EXPECT_EQ(k->v2, (Vec2{1, 2}));
    EXPECT_EQ(k->v3, (Vec3{3, 4, 5}));
    EXPECT_LT(Quat::Angle(k->turn, Quat::Euler(0, 0, 90)), 0.01F);
    // The hex pairs are ff = 255, 80 = 128 and 00 = 0, each divided by 255. With no fourth pair,
    // alpha is 1.
    EXPECT_EQ(k->tint, (Rgba{1, 128 / 255.0F, 0, 1}));
    EXPECT_EQ(k->limits.low, 1);
    EXPECT_EQ(k->limits.high, 2);
    EXPECT_EQ(k->numbers, (std::vector<int32_t>{7, 8, 9}));
    ASSERT_EQ(k->route.size(), 2U);
    EXPECT_EQ(k->route[0].label, "a");
    EXPECT_EQ(k->route[0].at, (Vec3{1, 0, 0}));
    EXPECT_EQ(k->route[0].marker.Get(), &tail);
    EXPECT_EQ(k->route[1].label, "b");
    // The second entry leaves marker out, which gives an empty reference and no error.
    EXPECT_EQ(k->route[1].marker, nullptr);
    EXPECT_EQ(k->Secret(), 11);

    // An object id given to Ref<Recorder> means that object's Recorder; given to
    // Ref<Transform>, its Transform; a component id given to Ref<SceneObject>, its object.
    auto* tailRecorder = tail.GetComponent<Recorder>();
    ASSERT_NE(tailRecorder, nullptr);
    EXPECT_EQ(k->target.Get(), &tail);
    EXPECT_EQ(k->recorder.Get(), tailRecorder);
    // This field names the component's own id while recorder names the object's, and both must
    // arrive at the same Recorder.
    EXPECT_EQ(k->otherRecorder.Get(), tailRecorder);
    EXPECT_EQ(k->anchor.Get(), &child.GetTransform());
    // The null in the middle keeps its place, so the list has three entries and the last one is
    // still at index 2.
    ASSERT_EQ(k->group.size(), 3U);
    EXPECT_EQ(k->group[0].Get(), &grandchild);
    EXPECT_EQ(k->group[1], nullptr);
    EXPECT_EQ(k->group[2].Get(), &hub);
    EXPECT_EQ(tailRecorder->value, 5);
    // partner refers to an object, so the id of the Kitchen component leads to the object it sits
    // on, the Hub.
    EXPECT_EQ(tailRecorder->partner.Get(), &hub);
    EXPECT_FALSE(tailRecorder->Enabled());

    // Hooks ran once the whole file was read and every reference resolved; values heard the
    // end of loading first, innermost first.
    EXPECT_EQ(k->targetAtAwake, &tail);
    EXPECT_EQ(k->rootsAtAwake, 2U);
    EXPECT_EQ(k->afterLoads, 1);
    // The count Kitchen saw in its Awake is already 1, so the end-of-load call came first.
    EXPECT_EQ(k->afterLoadsAtAwake, 1);
    EXPECT_EQ(k->limits.afterLoads, 1);
    // When Kitchen was told that loading had ended, its nested limits had been told already, so an
    // outer value can rely on its inner ones.
    EXPECT_EQ(k->limitsAfterLoadsSeenByOwnAfterLoad, 1);
    EXPECT_EQ(k->route[0].afterLoads, 1);
    // Entries of a list hear the end of loading one by one, each exactly once.
    EXPECT_EQ(k->route[1].afterLoads, 1);
    // A disabled component still wakes; it is not enabled.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Tail.Awake"}));
}

// The other forms a value may take, each read into a fresh Kitchen.
struct ValueCase {
    const char* name;
    // A whole JSON object with its braces, put in as the Kitchen's "fields".
    const char* fields;
    // A plain function pointer, so the lambdas in the table can't capture anything. It returns
    // true when the Kitchen holds the expected value.
    bool (*check)(const Kitchen&);
};

// Makes GoogleTest print the case's name instead of the bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderValues : public ContentTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(LoaderValues, ReadsTheValue) {
    const ValueCase& c = GetParam();
    // The closing characters end, in order, the component, its list, the object, the list of
    // objects and the scene.
    const std::string text = std::string(R"({"objects": [{"components": [{"type": "Kitchen", )") +
                             R"("fields": )" + c.fields + "}]}]}";
    Content::LoadSceneFromText(text, "values");
    const auto* k = SceneManager::ActiveScene().RootAt(0).GetComponent<Kitchen>();
    ASSERT_NE(k, nullptr);
    // A check gives only true or false, so the JSON is added to the message to show which value
    // was read wrongly.
    EXPECT_TRUE(c.check(*k)) << c.fields;
}

// The number cases sit on the edges of what is accepted. -2147483648 and 9223372036854775807 still
// fit, while LoaderErrors shows 2147483648 refused for 32 bits and 9223372036854775808 for 64.
// Likewise 3.0 passes as a whole number where 1.5 is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoaderValues,
    ::testing::Values(
        ValueCase{"FlagsFromOneName", R"({"traits": "Armoured"})",
                  [](const Kitchen& k) { return k.traits == Trait::Armoured; }},
        ValueCase{"FlagsFromNoNames", R"({"traits": []})",
                  [](const Kitchen& k) { return k.traits == Trait::None; }},
        ValueCase{"ColourWithAlpha", R"({"tint": "#00FF0080"})",
                  [](const Kitchen& k) {
                      // The fourth pair is alpha, 80 = 128 out of 255. Upper-case hex digits are
                      // read as well.
                      return k.tint == Rgba{0, 1, 0, 128 / 255.0F};
                  }},
        ValueCase{"ColourFromThreeNumbers", R"({"tint": [0.5, 0.25, 1]})",
                  [](const Kitchen& k) {
                      // Numbers in a list are used as they are, not divided by 255, and a missing
                      // alpha becomes 1.
                      return k.tint == Rgba{0.5F, 0.25F, 1, 1};
                  }},
        ValueCase{"ColourFromFourNumbers", R"({"tint": [0.5, 0.25, 1, 0]})",
                  [](const Kitchen& k) {
                      // An alpha of 0 that is given must stay 0 and not be taken for a missing
                      // one.
                      return k.tint == Rgba{0.5F, 0.25F, 1, 0};
                  }},
        ValueCase{"QuatFromItsFields", R"({"turn": {"x": 0, "y": 1, "z": 0, "w": 0}})",
                  [](const Kitchen& k) {
                      // Written by its fields, a quaternion is taken over unchanged, so exact
                      // equality holds. A list of three numbers means angles instead.
                      return k.turn == Quat{0, 1, 0, 0};
                  }},
        ValueCase{"WholeNumberWrittenWithAFraction", R"({"count": 3.0})",
                  [](const Kitchen& k) { return k.count == 3; }},
        ValueCase{"SmallestInt32", R"({"count": -2147483648})",
                  [](const Kitchen& k) { return k.count == std::numeric_limits<int32_t>::min(); }},
        ValueCase{"LargestInt64", R"({"big": 9223372036854775807})",
                  [](const Kitchen& k) { return k.big == std::numeric_limits<int64_t>::max(); }},
        ValueCase{"SmallestInt64", R"({"big": -9223372036854775808})",
                  [](const Kitchen& k) { return k.big == std::numeric_limits<int64_t>::min(); }},
        ValueCase{"NullReference", R"({"target": null, "group": [null]})",
                  [](const Kitchen& k) { return !k.target && k.group.size() == 1 && !k.group[0]; }},
        ValueCase{"EmptyLists", R"({"numbers": [], "route": []})",
                  [](const Kitchen& k) { return k.numbers.empty() && k.route.empty(); }}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, ScaleMayBeOneNumber) {
    Content::LoadSceneFromText(R"({"objects": [{"scale": 2.5}]})", "scale");
    // The single number is used for x, y and z alike.
    EXPECT_EQ(SceneManager::ActiveScene().RootAt(0).GetTransform().LocalScale(),
              (Vec3{2.5F, 2.5F, 2.5F}));
}

// A field that must not be empty loads like any other when it is given something.
TEST_F(LoaderTest, NeededFieldsGivenSomethingLoad) {
    // The counterpart of the Needed cases in LoaderErrors: leader, route and callSign are all
    // given, each with the least that counts as not empty. The one route entry sets only its
    // label.
    Content::LoadSceneFromText(
        R"({"objects": [{"components": [{"type": "Recorder", "id": "boss"}, {"type": "Squad",
            "fields": {"leader": {"ref": "boss"}, "route": [{"label": "gate"}],
                       "callSign": "Red"}}]}]})",
        "squad");
    const SceneObject& object = SceneManager::ActiveScene().RootAt(0);
    const auto* squad = object.GetComponent<Squad>();
    ASSERT_NE(squad, nullptr);
    // "boss" is the id of the Recorder next to the Squad, so the leader is a component of the same
    // object.
    EXPECT_EQ(squad->leader.Get(), object.GetComponent<Recorder>());
    ASSERT_EQ(squad->route.size(), 1U);
    EXPECT_EQ(squad->route[0].label, "gate");
    EXPECT_EQ(squad->callSign, "Red");
}

// Roots A (child A1, grandchild A2), B inactive (child B1), C; each with a Recorder.
constexpr const char* kHierarchy = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder", "fields": {"partner": {"ref": "c"}}}],
   "children": [{"name": "A1", "components": [{"type": "Recorder"}],
                 "children": [{"name": "A2", "components": [{"type": "Recorder"}]}]}]},
  {"name": "B", "active": false, "components": [{"type": "Recorder"}],
   "children": [{"name": "B1", "components": [{"type": "Recorder"}]}]},
  {"name": "C", "id": "c", "components": [{"type": "Recorder"}]}
]})";

TEST_F(LoaderTest, CreationHooksRunAfterTheWholeTreeExistsInHierarchyOrder) {
    std::vector<std::string> seenByA;
    // The callback runs inside Awake, in the middle of the load, so it sees the scene just as a
    // hook does. It writes to a local by reference, which is still alive for both the load and the
    // later SetActive.
    Recorder::OnAwake() = [&](Recorder& r) {
        // Other Recorders wake through this callback too. Only A, the first to wake, can show that
        // objects later in the file are already there.
        if (r.GetSceneObject().Name() == "A") {
            SceneObject* c = r.partner.Get();
            seenByA.push_back(c != nullptr && c->GetComponent<Recorder>() != nullptr
                                  ? "partner C with its Recorder"
                                  : "no partner");
            // B1 sits under an inactive parent and does not wake during the load, but it must
            // exist by now all the same.
            seenByA.push_back(Find("B1") != nullptr ? "B1 exists" : "no B1");
        }
    };
    Content::LoadSceneFromText(kHierarchy, "hierarchy");

    // A parent comes before its children and one root's whole tree before the next root. An object
    // gets both Awake and OnEnable before the next object gets its Awake. B and B1 are missing
    // because B is inactive.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable",
                                        "A2.Awake", "A2.OnEnable", "C.Awake", "C.OnEnable"}));
    EXPECT_EQ(seenByA, (std::vector<std::string>{"partner C with its Recorder", "B1 exists"}));

    // Activating B gives it and its child the hooks they missed, in the same parent-first order.
    Get("B").SetActive(true);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"B.Awake", "B.OnEnable", "B1.Awake", "B1.OnEnable"}));
}

// Two objects, a root and its Barrel, with a reference from the root's Recorder to the Barrel.
// That inner reference shows whether a copy points into itself or back at the template.
constexpr const char* kTurret = R"({"object": {
  "name": "Turret", "position": [0, 0, 5],
  "components": [{"type": "Recorder", "fields": {"value": 1, "partner": {"ref": "barrel"}}}],
  "children": [{"name": "Barrel", "id": "barrel"}]}})";

TEST_F(LoaderTest, TemplateInstancesCopyTheTemplateAndApplyOverrides) {
    Write("templates/Turret", kTurret);
    // The first instance overrides the name and position. The second overrides only the active
    // state and adds a component and a child, and its Kitchen refers to "left", an id of the scene
    // file and not of the template.
    Write("scenes/Fort", R"({"objects": [
      {"template": "templates/Turret", "name": "Left", "id": "left", "position": [1, 0, 0]},
      {"template": "templates/Turret", "active": false,
       "components": [{"type": "Kitchen", "fields": {"count": 3, "target": {"ref": "left"}}}],
       "children": [{"name": "Extra"}]}
    ]})");
    Platform::Scene& scene = Content::LoadScene("scenes/Fort");

    ASSERT_EQ(scene.RootCount(), 2U);
    SceneObject& left = scene.RootAt(0);
    SceneObject& right = scene.RootAt(1);
    EXPECT_EQ(left.Name(), "Left");
    // An override replaces the template's position and is not added to it: the result is (1, 0,
    // 0), not (1, 0, 5).
    EXPECT_EQ(left.GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(right.Name(), "Turret");
    // No position is given for this instance, so the template's own is kept.
    EXPECT_EQ(right.GetTransform().LocalPosition(), (Vec3{0, 0, 5}));
    EXPECT_FALSE(right.ActiveSelf());

    // The template's own reference points into each instance.
    auto* leftRecorder = left.GetComponent<Recorder>();
    ASSERT_NE(leftRecorder, nullptr);
    ASSERT_EQ(left.ChildObjectCount(), 1U);
    EXPECT_EQ(leftRecorder->value, 1);
    // The partner must be this instance's Barrel. Copying the reference as it stood would leave it
    // on the template's Barrel.
    EXPECT_EQ(leftRecorder->partner.Get(), &left.ChildObject(0));

    // Added components and children follow the template's.
    auto* added = right.GetComponent<Kitchen>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->count, 3);
    EXPECT_EQ(added->target.Get(), &left);
    ASSERT_NE(right.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(right.GetComponent<Recorder>()->partner.Get(), &right.ChildObject(0));
    // One child from the template and one added. The added one comes last, so the indexes of the
    // template's children stay as they were.
    ASSERT_EQ(right.ChildObjectCount(), 2U);
    EXPECT_EQ(right.ChildObject(0).Name(), "Barrel");
    EXPECT_EQ(right.ChildObject(1).Name(), "Extra");

    // The template itself stays inert.
    SceneObject& original = Content::LoadTemplate("templates/Turret");
    // The template's objects live in a scene that is not loaded, which keeps their components from
    // becoming active.
    EXPECT_FALSE(original.GetScene()->IsLoaded());
    EXPECT_FALSE(original.GetComponent<Recorder>()->IsActiveAndEnabled());
    // Only the left instance woke: the right one is inactive, and the template runs no hooks.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Left.Awake", "Left.OnEnable"}));
}

// A turret with a sight on its barrel: inside an instance, objects of the template are found by
// their names and take components that refer to the instance's own file, or are switched off.
TEST_F(LoaderTest, AnInstanceAddsToObjectsInsideItsTemplate) {
    // The two children named Sight are there on purpose, to show which one a path picks when a
    // name occurs twice.
    Write("templates/Turret", R"({"object": {"name": "Turret", "children": [
      {"name": "Barrel", "children": [{"name": "Sight"}, {"name": "Sight"}]}, {"name": "Flag"}]}})");
    // "path" starts below the instance's root, so it is Barrel/Sight and not Turret/Barrel/Sight.
    Write("scenes/Fort", R"({"objects": [
      {"name": "Target", "id": "target"},
      {"template": "templates/Turret", "inside": [
        {"path": "Barrel/Sight", "components": [
          {"type": "Kitchen", "fields": {"count": 2, "target": {"ref": "target"}}}]},
        {"path": "Flag", "active": false}]}
    ]})");
    Platform::Scene& scene = Content::LoadScene("scenes/Fort");
    SceneObject& turret = scene.RootAt(1);
    SceneObject& barrel = turret.ChildObject(0);
    const auto* sight = barrel.ChildObject(0).GetComponent<Kitchen>();
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->count, 2);
    EXPECT_EQ(sight->target.Get(), &scene.RootAt(0));
    // Of two children with the same name the path means the first, so the second stays without a
    // Kitchen.
    EXPECT_EQ(barrel.ChildObject(1).GetComponent<Kitchen>(), nullptr);
    EXPECT_FALSE(turret.ChildObject(1).ActiveSelf());
    // The addition belongs to the instance. Had it been made on the template, later instances
    // would get the Kitchen too.
    EXPECT_EQ(Content::LoadTemplate("templates/Turret")
                  .ChildObject(0)
                  .ChildObject(0)
                  .GetComponent<Kitchen>(),
              nullptr);
}

// Two turrets of one template: each instance names its own sight for the scene's file, and a
// component of the scene refers to it, or to the recorder on it.
TEST_F(LoaderTest, AnInstanceNamesObjectsInsideItsTemplateForItsOwnFile) {
    Write("templates/Turret", R"({"object": {"name": "Turret", "children": [
      {"name": "Barrel", "children": [{"name": "Sight", "components": [{"type": "Recorder"}]}]}]}})");
    // Both entries use the same path, but each id is tied to the object inside its own instance.
    // The ids must differ because they share the scene file.
    Write("scenes/Fort", R"({"objects": [
      {"template": "templates/Turret", "inside": [{"path": "Barrel/Sight", "id": "left"}]},
      {"template": "templates/Turret", "inside": [{"path": "Barrel/Sight", "id": "right"}]},
      {"name": "Gunner", "components": [{"type": "Kitchen", "fields": {
        "target": {"ref": "right"}, "recorder": {"ref": "left"}}}]}
    ]})");
    Platform::Scene& scene = Content::LoadScene("scenes/Fort");
    SceneObject& left = scene.RootAt(0).ChildObject(0).ChildObject(0);
    SceneObject& right = scene.RootAt(1).ChildObject(0).ChildObject(0);
    const auto* gunner = scene.RootAt(2).GetComponent<Kitchen>();
    ASSERT_NE(gunner, nullptr);
    // The target is taken from the second instance and the recorder from the first, so mixing up
    // the two instances would fail one of these checks.
    EXPECT_EQ(gunner->target.Get(), &right);
    EXPECT_EQ(gunner->recorder.Get(), left.GetComponent<Recorder>());
}

TEST_F(LoaderTest, AssetReferencesGiveCachedAssetsAndTemplateRoots) {
    Write("templates/Turret", kTurret);
    Write("resources/Stats", R"({"type": "ContentTests.Config", "fields": {
      "health": 30, "title": "stats", "next": {"asset": "resources/More"},
      "templateRoot": {"asset": "templates/Turret"}}})");
    // This asset refers to itself, which is allowed for a data asset, while LoaderErrors shows a
    // template that does so refused as a cycle.
    Write("resources/More",
          R"({"type": "Config", "fields": {"next": {"asset": "resources/More"}}})");
    Write("resources/Colours", R"({"type": "Palette", "fields": {"main": "#102030"}})");
    Write("scenes/User", R"({"objects": [{"components": [{"type": "Kitchen", "fields": {
      "config": {"asset": "resources/Stats"},
      "other": {"asset": "templates/Turret"},
      "otherRecorder": {"asset": "templates/Turret"}}}]}]})");
    Content::LoadScene("scenes/User");
    const auto* k = SceneManager::ActiveScene().RootAt(0).GetComponent<Kitchen>();
    ASSERT_NE(k, nullptr);

    // The scene has already brought these in through its references, so the two calls must return
    // the same objects and not read the files again. The checks below compare addresses for that
    // reason.
    Config& stats = Content::LoadAsset<Config>("resources/Stats");
    SceneObject& turret = Content::LoadTemplate("templates/Turret");
    EXPECT_EQ(k->config.Get(), &stats);
    // Naming a template as an asset gives the template's own root, not a new instance of it.
    EXPECT_EQ(k->other.Get(), &turret);
    EXPECT_EQ(k->otherRecorder.Get(), turret.GetComponent<Recorder>());
    EXPECT_EQ(stats.health, 30);
    EXPECT_EQ(stats.title, "stats");
    EXPECT_EQ(stats.AssetPath(), "resources/Stats");
    EXPECT_EQ(stats.templateRoot.Get(), &turret);
    // Still 1 after being asked for twice, since only the reading of the file counts as a load.
    EXPECT_EQ(stats.afterLoads, 1);
    // An asset may refer to itself.
    Config& more = Content::LoadAsset<Config>("resources/More");
    EXPECT_EQ(stats.next.Get(), &more);
    EXPECT_EQ(more.next.Get(), &more);

    // The typed, untyped and any-kind calls share one cache, so the way an asset is asked for
    // makes no difference to which object comes back.
    EXPECT_EQ(&Content::LoadAsset("resources/Stats"), &stats);
    EXPECT_EQ(Content::LoadAnyAsset("resources/Stats"), &stats);
    EXPECT_EQ(Content::LoadAnyAsset("templates/Turret"), &turret);
    // Resources takes the path below resources/, so "Stats" means resources/Stats.
    EXPECT_EQ(Platform::Resources::Load<Config>("Stats"), &stats);
    // Resources answers a missing file with null, where a reference to a missing asset in a scene
    // is an error.
    EXPECT_EQ(Platform::Resources::Load<Config>("Missing"), nullptr);
    // The file exists but holds a Palette. Here too the answer is null, not an exception, and the
    // right type can still be loaded afterwards.
    EXPECT_EQ(Platform::Resources::Load<Config>("Colours"), nullptr);
    Palette* colours = Platform::Resources::Load<Palette>("Colours");
    ASSERT_NE(colours, nullptr);
    // The hex pairs are 10 = 16, 20 = 32 and 30 = 48, with alpha 1 because none is given.
    EXPECT_EQ(colours->main, (Rgba{16 / 255.0F, 32 / 255.0F, 48 / 255.0F, 1}));
    EXPECT_EQ(Platform::Resources::Load<Palette>("Colours"), colours);
}

TEST_F(LoaderTest, ResetForgetsTemplatesAndAssets) {
    Write("templates/Turret", kTurret);
    Write("resources/Stats", R"({"type": "Config", "fields": {"health": 1}})");
    const Ref<SceneObject> turret = &Content::LoadTemplate("templates/Turret");
    const Ref<Config> stats = &Content::LoadAsset<Config>("resources/Stats");
    // Counted with both the template and the asset loaded, just before the reset.
    const size_t live = Platform::Lifecycle::LiveObjectCount();

    Content::Reset();
    EXPECT_FALSE(turret);
    EXPECT_FALSE(stats);
    // The two that go are the Turret and its Barrel. Stats is forgotten as well but does not
    // change this count.
    EXPECT_EQ(Platform::Lifecycle::LiveObjectCount(), live - 2);
    // The file is changed on purpose: getting 2 and not the earlier 1 proves it was read again.
    Write("resources/Stats", R"({"type": "Config", "fields": {"health": 2}})");
    EXPECT_EQ(Content::LoadAsset<Config>("resources/Stats").health, 2);
}

TEST_F(LoaderTest, APlatformResetAlsoForgetsTheRootAndTheTemplateScenes) {
    Write("templates/Turret", kTurret);
    Write("resources/Stats", R"({"type": "Config", "fields": {"health": 1}})");
    const Ref<SceneObject> turret = &Content::LoadTemplate("templates/Turret");
    const Ref<Config> stats = &Content::LoadAsset<Config>("resources/Stats");
    // An instance in an ordinary scene, so the reset has both that scene and the one holding the
    // templates to remove.
    Content::LoadSceneFromText(R"({"objects": [{"template": "templates/Turret"}]})", "scenes/Fort");
    // Kept as a copy, because the reset puts the root back to "content" and the test's folder
    // would otherwise be lost.
    const std::string folder = Content::Root();

    Platform::RunState::Reset();
    EXPECT_FALSE(turret);
    EXPECT_FALSE(stats);
    EXPECT_EQ(Content::Root(), "content");
    // Content::Reset drops only templates and assets, whereas this reset leaves no scene and no
    // live object at all.
    EXPECT_EQ(SceneManager::SceneCount(), 0U);
    EXPECT_EQ(Platform::Lifecycle::LiveObjectCount(), 0U);

    // The root has to be set again before anything is loaded, since the template file written
    // earlier lies in this folder.
    Content::SetRoot(folder);
    Write("resources/Stats", R"({"type": "Config", "fields": {"health": 2}})");
    EXPECT_EQ(Content::LoadAsset<Config>("resources/Stats").health, 2);
    // The Turret file was not written again, so it is read from disk a second time, which shows
    // that loading works as usual after a full reset.
    EXPECT_EQ(Content::LoadTemplate("templates/Turret").Name(), "Turret");
}

}  // namespace
}  // namespace ContentTests
