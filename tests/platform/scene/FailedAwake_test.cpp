#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/HookRecorder.h"

using Platform::Ref;
using Platform::SceneManager;
using Platform::SceneObject;
using Tests::Events;
using Tests::HookRecorder;

namespace {

// Starts a routine and then throws in Awake, so it is left half made; it also writes the hooks
// a HookRecorder does not hear: the parent changes and each step of its routine.
class Fragile : public HookRecorder {
public:
    VORK_REFLECT_OBJECT(Fragile, ::Tests::HookRecorder)

protected:
    void Awake() override {
        HookRecorder::Awake();
        StartRoutine(Ticking(*this));
        throw std::runtime_error("half made");
    }
    void OnBeforeTransformParentChanged() override { Log().Add("F.BeforeParentChanged"); }
    void OnTransformParentChanged() override { Log().Add("F.ParentChanged"); }

private:
    static Platform::Routine Ticking(HookRecorder& self) {
        for (;;) {
            self.Log().Add("F.Tick");
            co_await Platform::NextFrame{};
        }
    }
};

void Fragile::Describe(Platform::TypeBuilder<Fragile>& t) {
    t.Name("Tests.Fragile");
}

// The sound component's first two frames; the first has no physics step.
const Events kTwoFrames = {"S.Start",       "S.Update", "S.LateUpdate",
                           "S.FixedUpdate", "S.Update", "S.LateUpdate"};

struct Case {
    const char* name;
    // What happens to the half-made component F, on object F, beside a sound one on object S.
    std::function<void(Fragile& broken, SceneObject& sound)> act;
    // What S hears meanwhile; F hears nothing at all.
    Events heard;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FailedAwake : public Tests::WorldTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A physics step each frame, so fixed updates are heard too.
        Platform::Time::FixedDeltaTime(1.0F / 60.0F);
    }

    // Members, to outlive the recorders' last hooks in the fixture's reset.
    Tests::EventLog broke;
    Tests::EventLog sound;
};

TEST_P(FailedAwake, TheComponentHearsNoHookAfterItsAwakeThrew) {
    SceneObject& f = SceneObject::Create("F");
    f.SetActive(false);
    Fragile& broken = f.AddComponent<Fragile>();
    f.SetActive(true);
    SceneObject& s = SceneObject::Create("S");
    s.AddComponent<HookRecorder>().WriteTo(sound);
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"Awake of 'F' failed: half made"}));
    broken.WriteTo(broke);
    EXPECT_EQ(broke.Take(), (Events{"F.Awake", "F.Tick"}));
    EXPECT_TRUE(broken.AwakeFailed());
    EXPECT_FALSE(broken.IsActiveAndEnabled());
    sound.Take();

    GetParam().act(broken, s);
    Frames(2);
    EXPECT_EQ(broke.Take(), Events{});
    EXPECT_EQ(sound.Take(), GetParam().heard);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedAwake,
    ::testing::Values(
        Case{"Frames", [](Fragile&, SceneObject&) {}, kTwoFrames},
        Case{"DisabledAndEnabled",
             [](Fragile& f, SceneObject&) {
                 f.Enabled(false);
                 f.Enabled(true);
             },
             kTwoFrames},
        Case{"ObjectDeactivatedAndActivated",
             [](Fragile& f, SceneObject&) {
                 f.GetSceneObject().SetActive(false);
                 f.GetSceneObject().SetActive(true);
             },
             kTwoFrames},
        Case{"Reparented",
             [](Fragile& f, SceneObject& s) {
                 f.GetTransform().SetParent(&s.GetTransform());
                 f.GetTransform().SetParent(nullptr);
             },
             kTwoFrames},
        Case{"ComponentDestroyed", [](Fragile& f, SceneObject&) { Platform::Destroy(f); },
             kTwoFrames},
        Case{"ObjectDestroyed",
             [](Fragile& f, SceneObject&) { Platform::Destroy(f.GetSceneObject()); }, kTwoFrames},
        Case{"SceneUnloaded",
             [](Fragile&, SceneObject&) { SceneManager::Unload(SceneManager::ActiveScene()); },
             {"S.OnDisable", "S.OnDestroy"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using FailedAwakeWarning = Tests::WorldTest;

// The warning says where the object came from when content made it.
TEST_F(FailedAwakeWarning, NamesTheFileTheObjectCameFrom) {
    SceneObject& f = SceneObject::Create("F");
    f.SourceFile(std::make_shared<const std::string>("content/scenes/Main.json"));
    f.SetActive(false);
    f.AddComponent<Fragile>();
    f.SetActive(true);
    EXPECT_EQ(
        TakeWarnings(),
        (std::vector<std::string>{"Awake of 'F' in content/scenes/Main.json failed: half made"}));
}

}  // namespace
