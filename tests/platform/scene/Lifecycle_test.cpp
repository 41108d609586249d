/*
 * Pins down the order in which components hear their hooks when objects are created, activated,
 * reparented, destroyed or loaded with a scene. Recorders on the objects write to one shared log,
 * and a test takes the log after each stage and compares it with an expected list. The
 * table-driven suite covers plain sequences as build, frame, act, frame. The single tests cover
 * what a table cannot show, such as references turning empty, hooks that throw and refused
 * operations. Destruction is the recurring theme: it is immediate outside a frame, but waits for
 * the end of the frame, or for the running hook to return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"
#include "tests/support/content/FindObject.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/HookRecorder.h"

using Platform::Ref;
using Platform::SceneManager;
using Platform::SceneObject;
using Tests::Events;
using Tests::Hook;
using Tests::HookRecorder;

namespace {

// Every recorder of these tests writes here, so that order reads across objects.
Tests::EventLog& Heard() {
    // A local static is built on first use and outlives every test, so the fixtures clear it in
    // SetUp to keep one test's events out of the next.
    static Tests::EventLog log;
    return log;
}

// Empties the log as it returns it, so each call yields only the events since the previous one.
Events Take() {
    return Heard().Take();
}

HookRecorder& Add(SceneObject& object) {
    return object.AddComponent<HookRecorder>().WriteTo(Heard());
}

// One row of the order table. The events of the first frame are not part of it: the test discards
// them, so Start shows up in a row only for a component that is first enabled in act.
struct Scenario {
    const char* name;
    // Builds the scene, outside any frame; its events are the first expectation.
    std::function<void()> build;
    Events afterBuild;
    // Runs between the first and the second frame, outside any frame.
    std::function<void()> act;
    Events afterAct;
    // Events of the next frame.
    Events nextFrame;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class LifecycleOrder : public Tests::WorldTest, public ::testing::WithParamInterface<Scenario> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // No physics steps in these tables: they are about the other hooks.
        Platform::Time::FixedDeltaTime(100.0F);
        Heard().Clear();
    }
};

TEST_P(LifecycleOrder, HooksRunInOrder) {
    const Scenario& s = GetParam();
    s.build();
    EXPECT_EQ(Take(), s.afterBuild) << "after build";
    Frame();
    // Drops the first frame's events, among them the Start of everything that was built enabled,
    // so that the second frame shows the steady state.
    Take();
    // A row may pass nullptr for act; calling an empty std::function would throw.
    if (s.act) {
        s.act();
    }
    EXPECT_EQ(Take(), s.afterAct) << "after act";
    Frame();
    EXPECT_EQ(Take(), s.nextFrame) << "next frame";
}

// A parent P with child C, each with a recorder.
void ParentAndChild() {
    SceneObject& p = SceneObject::Create("P");
    SceneObject& c = SceneObject::Create("C");
    // Parented before the recorders are added, so the log holds no events caused by the
    // reparenting itself.
    c.GetTransform().SetParent(&p.GetTransform());
    Add(p);
    Add(c);
}

// What a started, enabled A hears in one frame when no physics step falls into it.
const Events kFrame = {"A.Update", "A.LateUpdate"};

// With several objects, each phase finishes for all of them before the next begins: P.Update,
// C.Update, then P.LateUpdate, C.LateUpdate. Destroying a parent follows the same pattern, with
// every OnDisable ahead of the first OnDestroy. Activation goes object by object instead, so P
// gets both Awake and OnEnable before C gets either.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, LifecycleOrder,
    ::testing::Values(
        Scenario{"AddToActiveObject",
                 [] { Add(SceneObject::Create("A")); },
                 {"A.Awake", "A.OnEnable"},
                 nullptr,
                 {},
                 kFrame},
        Scenario{"StartComesAtTheNextFrame",
                 [] {},
                 {},
                 [] { Add(SceneObject::Create("A")); },
                 {"A.Awake", "A.OnEnable"},
                 {"A.Start", "A.Update", "A.LateUpdate"}},
        Scenario{"AddToInactiveObjectWaitsForActivation",
                 [] {
                     SceneObject& a = SceneObject::Create("A");
                     // Inactive before the recorder is added; otherwise Awake and OnEnable would
                     // already run during the build.
                     a.SetActive(false);
                     Add(a);
                 },
                 {},
                 [] { Tests::FindObject("A")->SetActive(true); },
                 {"A.Awake", "A.OnEnable"},
                 {"A.Start", "A.Update", "A.LateUpdate"}},
        Scenario{"DeactivateParentDisablesChildrenAtOnce",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] { Tests::FindObject("P")->SetActive(false); },
                 {"P.OnDisable", "C.OnDisable"},
                 {}},
        Scenario{"ReactivationEnablesWithoutCreatingAgain",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] {
                     Tests::FindObject("P")->SetActive(false);
                     Tests::FindObject("P")->SetActive(true);
                 },
                 {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"},
                 {"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}},
        Scenario{"DisabledComponentIsCreatedButNotEnabledOrStarted",
                 [] {
                     SceneObject& a = SceneObject::Create("A");
                     a.SetActive(false);
                     // Disabled while the object is still inactive, so activating it brings Awake
                     // alone. OnEnable and Start stay pending until the component itself is
                     // enabled.
                     Add(a).Enabled(false);
                     a.SetActive(true);
                 },
                 {"A.Awake"},
                 [] { Tests::FindObject("A")->GetComponent<HookRecorder>()->Enabled(true); },
                 {"A.OnEnable"},
                 {"A.Start", "A.Update", "A.LateUpdate"}},
        Scenario{"DestroyOutsideAFrameIsImmediate",
                 [] { Add(SceneObject::Create("A")); },
                 {"A.Awake", "A.OnEnable"},
                 [] { Platform::Destroy(*Tests::FindObject("A")); },
                 {"A.OnDisable", "A.OnDestroy"},
                 {}},
        Scenario{"DestroyingAParentTakesTheChildren",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] { Platform::Destroy(*Tests::FindObject("P")); },
                 {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"},
                 {}},
        Scenario{
            "DestroyDuringUpdateRunsAtTheEndOfTheFrame",
            [] {
                HookRecorder& a = Add(SceneObject::Create("A"));
                Add(SceneObject::Create("B"));
                a.actOn = Hook::Update;
                a.action = [](HookRecorder& self) {
                    // The action runs in every update of A, so the count singles out frame 2, the
                    // one that is compared. Destroying in frame 1 would put the events into the
                    // discarded part.
                    if (Platform::Time::FrameCount() == 2) {
                        Platform::Destroy(self.GetSceneObject());
                    }
                };
            },
            {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"},
            nullptr,
            {},
            {"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        Scenario{
            "InertSceneRunsCreationRootByRootOnceLoaded",
            [] {
                Platform::Scene& scene = SceneManager::CreateScene("S", "", false);
                SceneObject& a = SceneObject::Create("A", scene);
                SceneObject& b = SceneObject::Create("B", scene);
                SceneObject& c = SceneObject::Create("C", scene);
                // Makes C a child of A although it was created after B. Waking therefore goes A,
                // C, B: the root A with its subtree first, then the root B.
                c.GetTransform().SetParent(&a.GetTransform());
                Add(a);
                Add(b);
                Add(c);
                // Nothing may wake before the scene is marked loaded. This take also keeps the
                // row's first expectation limited to what MarkLoaded causes.
                EXPECT_TRUE(Take().empty());
                SceneManager::MarkLoaded(scene);
            },
            {"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "B.Awake", "B.OnEnable"},
            nullptr,
            {},
            // Frames follow creation order.
            {"A.Update", "C.Update", "B.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Keeps the fixed step it is given, unlike the table fixture, so a test here that expects
// FixedUpdate has to set the step itself.
class LifecycleTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Heard().Clear();
    }
};

TEST_F(LifecycleTest, RefReadsNoneOnceDestructionRuns) {
    SceneObject& a = SceneObject::Create("A");
    // One reference each to the component, the object and its transform: destroying the object has
    // to empty all three, not just the one passed to Destroy.
    Ref<HookRecorder> component = &Add(a);
    Ref<SceneObject> object = &a;
    Ref<Platform::Transform> transform = &a.GetTransform();

    HookRecorder& killer = Add(SceneObject::Create("K"));
    killer.actOn = Hook::Update;
    // Captures the reference by value, so the action holds its own copy and can test whether the
    // object is still there before it dereferences it.
    killer.action = [object](HookRecorder&) {
        if (object) {
            Platform::Destroy(*object);
            // Still there until the frame ends.
            EXPECT_TRUE(object);
        }
    };
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(object == nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    SceneObject& a = SceneObject::Create("A");
    Ref<HookRecorder> first = &Add(a);
    Add(a);
    Platform::Destroy(*first);
    EXPECT_FALSE(first);
    // The two that remain are the transform and the second recorder.
    EXPECT_EQ(a.ComponentCount(), 2U);
    Take();
    Frame();
    // A single set of events shows that only one recorder is left. It holds no FixedUpdate because
    // one frame is too short to reach a physics step here.
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyInsideAHookOutsideAFrameWaitsForTheHookToReturn) {
    SceneObject& a = SceneObject::Create("A");
    // Keeps Awake from running until the action is in place; on an active object it would run
    // while the component is being added.
    a.SetActive(false);
    HookRecorder& r = Add(a);
    Ref<SceneObject> object = &a;
    r.actOn = Hook::Awake;
    r.action = [object](HookRecorder& self) {
        // No frame is running, yet the object must outlive this call, since its own Awake is still
        // on the stack. Activation goes on to OnEnable, and the destruction is done before
        // SetActive returns.
        Platform::Destroy(self.GetSceneObject());
        EXPECT_TRUE(object);
    };
    a.SetActive(true);
    EXPECT_FALSE(object);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ARootThatLeavesItsSceneWhileWakingDoesNotSkipTheNextRoot) {
    Platform::Scene& scene = SceneManager::CreateScene("S", "", false);
    HookRecorder& leaver = Add(SceneObject::Create("A", scene));
    Add(SceneObject::Create("B", scene));
    leaver.actOn = Hook::Awake;
    leaver.action = [](HookRecorder& self) {
        // Takes A out of the scene's roots while MarkLoaded is still going through them. A plain
        // walk by index would then step over B, which has moved into A's place.
        SceneManager::MarkToSurviveLoads(self.GetSceneObject());
    };
    SceneManager::MarkLoaded(scene);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

// A failing hook of an update phase is logged; the components after it still hear the phase,
// and what it destroyed before it threw goes at the end of the frame, as from any hook.
TEST_F(LifecycleTest, AnUpdateHookThatThrowsIsLoggedAndTheOthersStillRun) {
    // Equal to the frame length, so each frame contains exactly one physics step and FixedUpdate
    // can be tested like the other two phases.
    Platform::Time::FixedDeltaTime(1.0F / 60.0F);
    for (const Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate}) {
        HookRecorder& a = Add(SceneObject::Create("A"));
        HookRecorder& b = Add(SceneObject::Create("B"));
        // Gets Start out of the way before the action is set, so the compared frame holds only the
        // repeating hooks.
        Frame();
        Ref<SceneObject> destroyed = &b.GetSceneObject();
        a.actOn = hook;
        a.action = [destroyed](HookRecorder&) {
            Platform::Destroy(*destroyed);
            throw std::runtime_error("boom");
        };
        // Clears the first frame's events and, from the second pass on, those of the previous A
        // being destroyed.
        Take();
        Frame();
        const std::string name(Tests::HookName(hook));
        // The list is the same for all three hooks. Even when B is destroyed in FixedUpdate, it
        // hears the rest of the frame and goes only at its end.
        EXPECT_EQ(Take(), (Events{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                                  "A.LateUpdate", "B.LateUpdate", "B.OnDisable", "B.OnDestroy"}))
            << name;
        EXPECT_FALSE(destroyed);
        const std::vector<std::string> warnings = TakeWarnings();
        ASSERT_EQ(warnings.size(), 1U) << name;
        EXPECT_EQ(warnings[0], name + " of 'A' failed: boom");
        // B is already gone; removing A as well lets the next pass start with just its own pair.
        Platform::Destroy(a.GetSceneObject());
    }
}

// Destroying a transform on its own is refused with one warning and no exception, and the object
// stays alive.
TEST_F(LifecycleTest, TransformCannotGoWithoutItsObject) {
    SceneObject& a = SceneObject::Create("A");
    Platform::Destroy(a.GetTransform());
    EXPECT_EQ(TakeWarnings().size(), 1U);
    EXPECT_TRUE(a.IsAlive());
}

// Either call would close a loop in the hierarchy: P under its own child, or P under itself. Both
// must throw.
TEST_F(LifecycleTest, ParentingUnderADescendantIsRefused) {
    SceneObject& p = SceneObject::Create("P");
    SceneObject& c = SceneObject::Create("C");
    c.GetTransform().SetParent(&p.GetTransform());
    EXPECT_THROW(p.GetTransform().SetParent(&c.GetTransform()),
                 Platform::InvalidOperationException);
    EXPECT_THROW(p.GetTransform().SetParent(&p.GetTransform()),
                 Platform::InvalidOperationException);
}

TEST_F(LifecycleTest, ParentingUnderAnInactiveObjectDisables) {
    SceneObject& p = SceneObject::Create("P");
    p.SetActive(false);
    SceneObject& c = SceneObject::Create("C");
    Add(c);
    Take();
    c.GetTransform().SetParent(&p.GetTransform());
    // Only OnDisable is heard, as C was already awake and enabled. Its own active flag stays set;
    // what changes is the state it inherits from P.
    EXPECT_EQ(Take(), (Events{"C.OnDisable"}));
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveSelf());
}

}  // namespace
