#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "tests/platform/scene/Recorder.h"
#include "tests/support/World.h"

using Platform::Ref;
using Platform::SceneManager;
using Platform::SceneObject;
using Tests::Recorder;

namespace Tests {

std::vector<std::string>& Recorder::Events() {
    static std::vector<std::string> events;
    return events;
}

void Recorder::Hear(const char* hook) {
    Events().push_back(GetSceneObject().Name() + "." + hook);
    if (action && actOn == hook) {
        action(*this);
    }
}

void Recorder::Describe(Platform::TypeBuilder<Recorder>& t) {
    t.Name("Tests.Recorder");
}

}  // namespace Tests

namespace {

using Events = std::vector<std::string>;

Events Take() {
    Events events = std::move(Recorder::Events());
    Recorder::Events().clear();
    return events;
}

Recorder& Add(SceneObject& object) {
    return object.AddComponent<Recorder>();
}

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

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class LifecycleOrder : public Tests::WorldTest, public ::testing::WithParamInterface<Scenario> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // No physics steps in these tables: they are about the other hooks.
        Platform::Time::FixedDeltaTime(100.0F);
        Recorder::Events().clear();
    }
};

TEST_P(LifecycleOrder, HooksRunInOrder) {
    const Scenario& s = GetParam();
    s.build();
    EXPECT_EQ(Take(), s.afterBuild) << "after build";
    Frame();
    Take();
    if (s.act) {
        s.act();
    }
    EXPECT_EQ(Take(), s.afterAct) << "after act";
    Frame();
    EXPECT_EQ(Take(), s.nextFrame) << "next frame";
}

SceneObject* Find(const char* name) {
    for (size_t s = 0; s < SceneManager::SceneCount(); ++s) {
        Platform::Scene& scene = SceneManager::SceneAt(s);
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            std::function<SceneObject*(SceneObject&)> visit = [&](SceneObject& o) -> SceneObject* {
                if (o.Name() == name) {
                    return &o;
                }
                for (size_t c = 0; c < o.GetTransform().ChildCount(); ++c) {
                    if (SceneObject* f = visit(o.GetTransform().GetChild(c).GetSceneObject())) {
                        return f;
                    }
                }
                return nullptr;
            };
            if (SceneObject* f = visit(scene.RootAt(r))) {
                return f;
            }
        }
    }
    return nullptr;
}

// A parent P with child C, each with a recorder.
void ParentAndChild() {
    SceneObject& p = SceneObject::Create("P");
    SceneObject& c = SceneObject::Create("C");
    c.GetTransform().SetParent(&p.GetTransform());
    Add(p);
    Add(c);
}

const Events kFrame = {"A.Update", "A.LateUpdate"};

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
                     a.SetActive(false);
                     Add(a);
                 },
                 {},
                 [] { Find("A")->SetActive(true); },
                 {"A.Awake", "A.OnEnable"},
                 {"A.Start", "A.Update", "A.LateUpdate"}},
        Scenario{"DeactivateParentDisablesChildrenAtOnce",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] { Find("P")->SetActive(false); },
                 {"P.OnDisable", "C.OnDisable"},
                 {}},
        Scenario{"ReactivationEnablesWithoutCreatingAgain",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] {
                     Find("P")->SetActive(false);
                     Find("P")->SetActive(true);
                 },
                 {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"},
                 {"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}},
        Scenario{"DisabledComponentIsCreatedButNotEnabledOrStarted",
                 [] {
                     SceneObject& a = SceneObject::Create("A");
                     a.SetActive(false);
                     Add(a).Enabled(false);
                     a.SetActive(true);
                 },
                 {"A.Awake"},
                 [] { Find("A")->GetComponent<Recorder>()->Enabled(true); },
                 {"A.OnEnable"},
                 {"A.Start", "A.Update", "A.LateUpdate"}},
        Scenario{"DestroyOutsideAFrameIsImmediate",
                 [] { Add(SceneObject::Create("A")); },
                 {"A.Awake", "A.OnEnable"},
                 [] { Platform::Destroy(*Find("A")); },
                 {"A.OnDisable", "A.OnDestroy"},
                 {}},
        Scenario{"DestroyingAParentTakesTheChildren",
                 ParentAndChild,
                 {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"},
                 [] { Platform::Destroy(*Find("P")); },
                 {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"},
                 {}},
        Scenario{
            "DestroyDuringUpdateRunsAtTheEndOfTheFrame",
            [] {
                Recorder& a = Add(SceneObject::Create("A"));
                Add(SceneObject::Create("B"));
                a.actOn = "Update";
                a.action = [](Recorder& self) {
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
                c.GetTransform().SetParent(&a.GetTransform());
                Add(a);
                Add(b);
                Add(c);
                EXPECT_TRUE(Take().empty());
                SceneManager::MarkLoaded(scene);
            },
            {"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "B.Awake", "B.OnEnable"},
            nullptr,
            {},
            // Frames follow creation order.
            {"A.Update", "C.Update", "B.Update", "A.LateUpdate", "C.LateUpdate", "B.LateUpdate"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

class LifecycleTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Recorder::Events().clear();
    }
};

TEST_F(LifecycleTest, RefReadsNoneOnceDestructionRuns) {
    SceneObject& a = SceneObject::Create("A");
    Ref<Recorder> component = &Add(a);
    Ref<SceneObject> object = &a;
    Ref<Platform::Transform> transform = &a.GetTransform();

    Recorder& killer = Add(SceneObject::Create("K"));
    killer.actOn = "Update";
    killer.action = [object](Recorder&) {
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
    Ref<Recorder> first = &Add(a);
    Add(a);
    Platform::Destroy(*first);
    EXPECT_FALSE(first);
    EXPECT_EQ(a.ComponentCount(), 2U);
    Take();
    Frame();
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyInsideAHookOutsideAFrameWaitsForTheHookToReturn) {
    SceneObject& a = SceneObject::Create("A");
    a.SetActive(false);
    Recorder& r = Add(a);
    Ref<SceneObject> object = &a;
    r.actOn = "Awake";
    r.action = [object](Recorder& self) {
        Platform::Destroy(self.GetSceneObject());
        EXPECT_TRUE(object);
    };
    a.SetActive(true);
    EXPECT_FALSE(object);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ARootThatLeavesItsSceneWhileWakingDoesNotSkipTheNextRoot) {
    Platform::Scene& scene = SceneManager::CreateScene("S", "", false);
    Recorder& leaver = Add(SceneObject::Create("A", scene));
    Add(SceneObject::Create("B", scene));
    leaver.actOn = "Awake";
    leaver.action = [](Recorder& self) { SceneManager::MarkToSurviveLoads(self.GetSceneObject()); };
    SceneManager::MarkLoaded(scene);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

TEST_F(LifecycleTest, TransformCannotGoWithoutItsObject) {
    SceneObject& a = SceneObject::Create("A");
    Platform::Destroy(a.GetTransform());
    EXPECT_EQ(TakeWarnings().size(), 1U);
    EXPECT_TRUE(a.IsAlive());
}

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
    EXPECT_EQ(Take(), (Events{"C.OnDisable"}));
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveSelf());
}

}  // namespace
