/*
 * Checks what Instantiate makes of objects that came from a scene, from a template or from code.
 * The fleet tests load a scene whose references lead into the cloned tree, out of it and to an
 * asset, then compare clone, original and hook log. The template tests clone an object whose own
 * scene is not loaded and follow when the hooks of the clone run. The pose tests run one table
 * over the overloads and compare where the clone ends up. Events of a load have to be taken from
 * the log before cloning, or they would mix with those of the clone.
 */
#include "platform/content/Instantiate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/content/ContentTest.h"

using Platform::Content;
using Platform::Instantiate;
using Platform::Quat;
using Platform::SceneManager;
using Platform::Transform;
using Platform::Vec3;

namespace ContentTests {
namespace {

// Ship (Recorder, Kitchen) with child Gun (Recorder); Other outside. The Kitchen refers into the
// tree, out of it and to an asset, also inside a list of refs and a list of structs.
constexpr const char* kFleet = R"({"objects": [
  {"name": "Ship", "id": "ship", "position": [1, 2, 3], "components": [
     {"type": "Recorder", "fields": {"value": 4}},
     {"type": "Kitchen", "fields": {
       "count": 9, "text": "hull", "faction": "Red", "limits": {"low": -1, "high": 1},
       "numbers": [1, 2], "secret": 4,
       "target": {"ref": "gun"}, "recorder": {"ref": "gun"}, "anchor": {"ref": "ship"},
       "config": {"asset": "resources/Stats"}, "other": {"ref": "other"},
       "group": [{"ref": "gun"}, {"ref": "other"}, {"ref": "ship"}, null],
       "route": [{"label": "out", "marker": {"ref": "other"}},
                 {"label": "in", "marker": {"ref": "gun"}}]}}],
   "children": [{"name": "Gun", "id": "gun", "position": [0, 1, 0],
                 "components": [{"type": "Recorder", "fields": {"partner": {"ref": "ship"}}}]}]},
  {"name": "Other", "id": "other"}
]})";

class InstantiateTest : public ContentTest {
protected:
    // The asset is written before the scene that names it is loaded, and the pointers are looked
    // up once the objects exist. Loading replaces the scene, so a test that loads another one must
    // not go on using these pointers.
    void SetUp() override {
        ContentTest::SetUp();
        Write("resources/Stats", R"({"type": "Config", "fields": {"health": 3}})");
        Write("scenes/Fleet", kFleet);
        Content::LoadScene("scenes/Fleet");
        ship = &Get("Ship");
        gun = &Get("Gun");
        other = &Get("Other");
        kitchen = ship->GetComponent<Kitchen>();
        // Set by hand, since the loader does not read scratch; 99 differs from the default 0, so a
        // clone that copied it would show.
        kitchen->scratch = 99;
        TakeEvents();
    }

    SceneObject* ship = nullptr;
    SceneObject* gun = nullptr;
    SceneObject* other = nullptr;
    Kitchen* kitchen = nullptr;
};

TEST_F(InstantiateTest, CopiesFieldsAndRedirectsReferencesIntoTheClone) {
    SceneObject& clone = Instantiate(*ship);

    ASSERT_NE(&clone, ship);
    EXPECT_EQ(clone.Name(), "Ship");
    EXPECT_EQ(clone.GetScene(), &SceneManager::ActiveScene());
    ASSERT_EQ(clone.ChildObjectCount(), 1U);
    SceneObject& cloneGun = clone.ChildObject(0);
    EXPECT_EQ(cloneGun.GetTransform().LocalPosition(), (Vec3{0, 1, 0}));
    auto* k = clone.GetComponent<Kitchen>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(clone.GetComponent<Recorder>()->value, 4);
    EXPECT_EQ(k->count, 9);
    EXPECT_EQ(k->text, "hull");
    EXPECT_EQ(k->faction, Faction::Red);
    EXPECT_EQ(k->limits.low, -1);
    EXPECT_EQ(k->numbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(k->Secret(), 4);
    EXPECT_EQ(k->scratch, 0) << "a field that is not serialised is not copied";

    // References to something in the tree lead to its counterpart in the clone, whether they are
    // typed as an object, a component or a transform. Those to other, outside the tree, and to the
    // config keep their target, so the asset is shared and not copied.
    EXPECT_EQ(k->target.Get(), &cloneGun);
    EXPECT_EQ(k->recorder.Get(), cloneGun.GetComponent<Recorder>());
    EXPECT_EQ(k->anchor.Get(), &clone.GetTransform());
    EXPECT_EQ(k->config.Get(), kitchen->config.Get());
    EXPECT_EQ(k->config->health, 3);
    EXPECT_EQ(k->other.Get(), other);
    ASSERT_EQ(k->group.size(), 4U);
    EXPECT_EQ(k->group[0].Get(), &cloneGun);
    EXPECT_EQ(k->group[1].Get(), other);
    EXPECT_EQ(k->group[2].Get(), &clone);
    EXPECT_EQ(k->group[3], nullptr);
    ASSERT_EQ(k->route.size(), 2U);
    EXPECT_EQ(k->route[0].label, "out");
    EXPECT_EQ(k->route[0].marker.Get(), other);
    EXPECT_EQ(k->route[1].marker.Get(), &cloneGun);
    EXPECT_EQ(cloneGun.GetComponent<Recorder>()->partner.Get(), &clone);

    // The clone's values hear the end of loading once, before its hooks.
    EXPECT_EQ(k->afterLoads, 1);
    EXPECT_EQ(k->afterLoadsAtAwake, 1);
    EXPECT_EQ(k->targetAtAwake, &cloneGun);
    EXPECT_EQ(k->limits.afterLoads, 1);
    EXPECT_EQ(k->route[0].afterLoads, 1);
    EXPECT_EQ(k->route[1].afterLoads, 1);

    // The original is untouched.
    EXPECT_EQ(kitchen->target.Get(), gun);
    EXPECT_EQ(kitchen->anchor.Get(), &ship->GetTransform());
    EXPECT_EQ(kitchen->group[2].Get(), ship);
    EXPECT_EQ(kitchen->route[1].marker.Get(), gun);
    EXPECT_EQ(kitchen->scratch, 99);
    // Still 1 from loading the scene: cloning must notify the copy and not the original.
    EXPECT_EQ(kitchen->afterLoads, 1);
    EXPECT_EQ(kitchen->limits.afterLoads, 1);
    EXPECT_EQ(gun->GetComponent<Recorder>()->partner.Get(), ship);
    EXPECT_EQ(ship->ChildObjectCount(), 1U);
}

TEST_F(InstantiateTest, HooksRunAfterTheWholeCloneExistsObjectByObject) {
    std::vector<std::string> seenByShip;
    // The Recorders of the clone call this from Awake. Gun's is passed over by name and the
    // original by address, so the list gets its two entries from the cloned Ship alone. Gun has
    // not woken at that moment, as the log below shows, but its partner must already point at the
    // clone.
    Recorder::OnAwake() = [&](Recorder& r) {
        SceneObject& o = r.GetSceneObject();
        if (&o != ship && o.Name() == "Ship") {
            const auto* gunRecorder = o.ChildObject(0).GetComponent<Recorder>();
            seenByShip.push_back(gunRecorder->partner.Get() == &o ? "gun points at the clone"
                                                                  : "gun points elsewhere");
            seenByShip.push_back("kitchen count " +
                                 std::to_string(o.GetComponent<Kitchen>()->count));
        }
    };
    Instantiate(*ship);
    // Ship has both Awake and OnEnable behind it before Gun begins; the Awakes do not all run
    // first.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Ship.Awake", "Ship.OnEnable", "Gun.Awake",
                                                      "Gun.OnEnable"}));
    EXPECT_EQ(seenByShip, (std::vector<std::string>{"gun points at the clone", "kitchen count 9"}));
}

TEST_F(InstantiateTest, ComponentCloneReturnsTheCounterpart) {
    // The object that owns the component is cloned with its children, and the result is the
    // Kitchen of that copy. With no parent given the clone is a root.
    Kitchen& copy = Instantiate(*kitchen);
    ASSERT_NE(&copy, kitchen);
    SceneObject& clone = copy.GetSceneObject();
    EXPECT_EQ(clone.ParentObject(), nullptr);
    EXPECT_EQ(copy.target.Get(), &clone.ChildObject(0));

    // Cloning a child's component clones that child alone; its reference to the parent is kept.
    auto& gunRecorder = *gun->GetComponent<Recorder>();
    Recorder& gunCopy = Instantiate(gunRecorder, &other->GetTransform());
    EXPECT_NE(&gunCopy, &gunRecorder);
    EXPECT_EQ(gunCopy.GetSceneObject().Name(), "Gun");
    EXPECT_EQ(gunCopy.GetSceneObject().ParentObject(), other);
    EXPECT_EQ(gunCopy.partner.Get(), ship);
    EXPECT_EQ(ship->ChildObjectCount(), 1U);
}

constexpr const char* kTurret = R"({"object": {
  "name": "Turret", "components": [{"type": "Recorder", "fields": {"partner": {"ref": "barrel"}}}],
  "children": [{"name": "Barrel", "id": "barrel", "components": [{"type": "Recorder"}]}]}})";

TEST_F(ContentTest, CloneOfATemplateWakesInTheActiveScene) {
    Write("templates/Turret", kTurret);
    SceneObject& original = Content::LoadTemplate("templates/Turret");
    // Loading a template builds its objects without running a hook, so what the log holds after
    // Instantiate belongs to the clone.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});

    SceneObject& clone = Instantiate(original);
    EXPECT_EQ(clone.GetScene(), &SceneManager::ActiveScene());
    EXPECT_TRUE(clone.ActiveInHierarchy());
    EXPECT_TRUE(clone.GetComponent<Recorder>()->IsActiveAndEnabled());
    EXPECT_EQ(clone.GetComponent<Recorder>()->partner.Get(), &clone.ChildObject(0));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Turret.Awake", "Turret.OnEnable",
                                                      "Barrel.Awake", "Barrel.OnEnable"}));

    EXPECT_FALSE(original.GetScene()->IsLoaded());
    EXPECT_FALSE(original.GetComponent<Recorder>()->IsActiveAndEnabled());
    // A frame gives late hooks the chance to run: the template must not wake in it, nor the clone
    // a second time.
    Frame();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

TEST_F(ContentTest, InactiveCloneRootRunsNoHooksUntilActivated) {
    Write("templates/Sleeper", R"({"object": {"name": "Sleeper", "active": false,
      "components": [{"type": "Recorder"}],
      "children": [{"name": "Kid", "components": [{"type": "Recorder"}]}]}})");
    // Kid is active itself, but its hooks wait as long as its parent is inactive. Activating the
    // root then wakes both, parent first.
    SceneObject& clone = Instantiate(Content::LoadTemplate("templates/Sleeper"));
    EXPECT_FALSE(clone.ActiveSelf());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});

    clone.SetActive(true);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Sleeper.Awake", "Sleeper.OnEnable",
                                                      "Kid.Awake", "Kid.OnEnable"}));
}

// The original O is a child of a turned, scaled P; Q is another turned, scaled parent.
struct PoseCase {
    const char* name;
    std::function<SceneObject&(SceneObject& original, Transform& q)> make;
    bool underQ;
    // What the clone keeps: the original's world pose, its local pose, or the given world pose.
    enum class Pose { World, Local, Given } pose;
};

void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.name;
}

const Vec3 kGivenPosition{7, 8, 9};
const Quat kGivenRotation = Quat::Euler(10, 20, 30);

class InstantiatePose : public ContentTest, public ::testing::WithParamInterface<PoseCase> {};

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    // A NaN fails here too, since no comparison with NaN holds.
    EXPECT_LT(Vec3::Distance(actual, expected), 1e-4F)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

void ExpectNear(Quat actual, Quat expected, const char* what) {
    EXPECT_LT(Quat::Angle(actual, expected), 0.05F) << what;
}

TEST_P(InstantiatePose, PlacesTheClone) {
    const PoseCase& c = GetParam();
    SceneObject& p = SceneObject::Create("P");
    // P and Q are moved, turned and scaled so that a world pose cannot pass for a local one: O
    // lies 1 from P in P's own units but 1 * 2 = 2 away in the world. Their scales are the same on
    // all axes, so turning a child under them adds no skew.
    p.GetTransform().LocalPosition({10, 0, 0});
    p.GetTransform().LocalRotation(Quat::Euler(0, 90, 0));
    p.GetTransform().LocalScale({2, 2, 2});
    SceneObject& original = SceneObject::Create("O");
    Transform& o = original.GetTransform();
    o.SetParent(&p.GetTransform(), false);
    o.LocalPosition({1, 0, 0});
    o.LocalRotation(Quat::Euler(30, 0, 0));
    o.LocalScale({3, 1, 1});
    SceneObject& q = SceneObject::Create("Q");
    q.GetTransform().LocalPosition({0, 5, 0});
    q.GetTransform().LocalRotation(Quat::Euler(0, 0, 90));
    q.GetTransform().LocalScale({4, 4, 4});

    Transform& t = c.make(original, q.GetTransform()).GetTransform();
    EXPECT_EQ(t.Parent(), c.underQ ? &q.GetTransform() : nullptr);
    EXPECT_EQ(t.GetSceneObject().GetScene(), &SceneManager::ActiveScene());
    // The local scale is kept even where the world pose is: a clone without a parent has (3, 1,
    // 1), although O under P measures (6, 2, 2) in the world.
    EXPECT_EQ(t.LocalScale(), o.LocalScale());
    switch (c.pose) {
        case PoseCase::Pose::World:
            ExpectNear(t.Position(), o.Position(), "position");
            ExpectNear(t.Rotation(), o.Rotation(), "rotation");
            break;
        case PoseCase::Pose::Local:
            ExpectNear(t.LocalPosition(), o.LocalPosition(), "local position");
            ExpectNear(t.LocalRotation(), o.LocalRotation(), "local rotation");
            break;
        // The given pose is meant in world space, also under Q. There the local position has to
        // differ: the offset from Q is (7, 8 - 5, 9) = (7, 3, 9), which must be turned back and
        // divided by Q's scale of 4.
        case PoseCase::Pose::Given:
            ExpectNear(t.Position(), kGivenPosition, "position");
            ExpectNear(t.Rotation(), kGivenRotation, "rotation");
            break;
    }
}

using Pose = PoseCase::Pose;

// What is kept depends on the arguments: without a parent the world pose, with a parent alone the
// local one, and true as third argument asks for the world pose again. The lambdas state
// SceneObject& as their return type, because a deduced one would drop the reference.
INSTANTIATE_TEST_SUITE_P(
    Variants, InstantiatePose,
    ::testing::Values(
        PoseCase{"AsARoot",
                 [](SceneObject& o, Transform&) -> SceneObject& { return Instantiate(o); }, false,
                 Pose::World},
        PoseCase{"UnderNoParent",
                 [](SceneObject& o, Transform&) -> SceneObject& {
                     // With no parent there is nothing else for a local pose to refer to, so false
                     // changes nothing and the world pose is kept as in AsARoot.
                     return Instantiate(o, nullptr, false);
                 },
                 false, Pose::World},
        PoseCase{"UnderAParent",
                 [](SceneObject& o, Transform& q) -> SceneObject& { return Instantiate(o, &q); },
                 true, Pose::Local},
        PoseCase{
            "UnderAParentKeepingTheWorldPose",
            [](SceneObject& o, Transform& q) -> SceneObject& { return Instantiate(o, &q, true); },
            true, Pose::World},
        PoseCase{"AtAPose",
                 [](SceneObject& o, Transform&) -> SceneObject& {
                     return Instantiate(o, kGivenPosition, kGivenRotation);
                 },
                 false, Pose::Given},
        PoseCase{"AtAPoseUnderAParent",
                 [](SceneObject& o, Transform& q) -> SceneObject& {
                     return Instantiate(o, kGivenPosition, kGivenRotation, &q);
                 },
                 true, Pose::Given}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ContentTests
