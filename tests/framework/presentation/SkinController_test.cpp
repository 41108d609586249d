/*
 * Checks the controller that gives a unit its skin, swaps it for a copy of a template and passes
 * on its animation events. A swap moves attached objects and the animation speed to the new skin,
 * reports the old and new skins, and moves the event subscription to the new skin's relay. Called
 * directly from a test, destruction takes effect at once; during a frame it waits for the end. The
 * swap is therefore also run from a component's update, where both skins exist for a while.
 */
#include "framework/presentation/SkinController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Quat.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/presentation/SkinWorld.h"

namespace SkinTests {

// Runs a step inside a frame's updates, where destruction waits for the frame's end.
class FrameStep : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(FrameStep, ::Platform::SceneComponent)
    std::function<void()> step;

protected:
    // The step is taken out of the member before it is called, so it runs in one frame only. A
    // step that stores another leaves it for the next update, and the running function is not
    // destroyed under itself.
    void Update() override {
        if (step) {
            std::exchange(step, nullptr)();
        }
    }
};

void FrameStep::Describe(Platform::TypeBuilder<FrameStep>& t) {
    t.Name("Tests.Skins.FrameStep");
}

namespace {

using Platform::Quat;
using VORKEngine::SkinController;
using Listener = VORKEngine::SortedEvent<std::string>::SortedEventHandler;

// Records what the controller reports, in order, so tests can check both the content and the
// number of calls.
struct Heard {
    void Event(const std::string& name) { names.push_back(name); }
    void Changed(Skin* oldSkin, Skin* newSkin) { changes.emplace_back(oldSkin, newSkin); }
    std::vector<std::string> names;
    std::vector<std::pair<Skin*, Skin*>> changes;
};

class SkinControllerTest : public SkinWorld {
protected:
    void SetUp() override {
        SkinWorld::SetUp();
        unit = &SceneObject::Create("Unit");
        unit->SetActive(false);
        // Turned 90 degrees about y, the unit faces along x. The local offset of 2 forward then
        // lands at 10 + 2 = 12 on x, which is the {12, 0, 0} the tests expect.
        unit->GetTransform().SetPositionAndRotation({10, 0, 0}, Quat::Euler({0, 90, 0}));
        controller = &unit->AddComponent<SkinController>();
        controller->localOffset = {0, 0, 2};
        oldSkin = &MakeSkin("Old skin", &DefaultController(), {"origin"}, &unit->GetTransform());
        controller->skin = oldSkin;
        unit->SetActive(true);
        // Only "Attack" has a listener, so any other event name must leave the record unchanged.
        controller->OnAnimationEvent.AddListener("Attack", Listener::Bind<&Heard::Event>(&heard));
        controller->OnSkinChanged.Add<&Heard::Changed>(&heard);

        templates = &SceneObject::Create("Templates");
        // Templates live under an inactive parent and stay dormant; only their copies go to work
        // on a unit.
        templates->SetActive(false);
    }

    Skin& Template(const std::vector<std::string>& points) {
        return MakeSkin("New skin", &DefaultController(), points, &templates->GetTransform());
    }

    static VORKEngine::AnimationEventTranslator& RelayOf(const Skin& skin) {
        return *skin.animationEventTranslator.Get();
    }

    SceneObject* unit = nullptr;
    SkinController* controller = nullptr;
    Skin* oldSkin = nullptr;
    SceneObject* templates = nullptr;
    Heard heard;
};

TEST_F(SkinControllerTest, ForwardsTheSkinsAnimationEventsByName) {
    EXPECT_TRUE(controller->IsHaveSkin());
    EXPECT_EQ(controller->Skin(), oldSkin);
    RelayOf(*oldSkin).CallEvent("Attack");
    RelayOf(*oldSkin).CallEvent("Step");
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Attack"}));

    // Gone, the controller is no longer called by the skin's relay.
    Platform::Destroy(*controller);
    RelayOf(*oldSkin).CallEvent("Attack");
    EXPECT_EQ(RelayOf(*oldSkin).OnEventCalled.Count(), 0U);
}

TEST_F(SkinControllerTest, ANewSkinTakesOverTheAttachedObjectsAtTheirOffsetsAndTheEvents) {
    SceneObject& flag = SceneObject::Create("Flag");
    const Quat tilted = Quat::Euler({10, 0, 0});
    ASSERT_TRUE(oldSkin->AttachObject(flag, "origin", {0, 0.5F, 0}, tilted));
    Skin& original = Template({"origin"});
    controller->AnimSpeed(0.5F);
    auto& step = unit->AddComponent<FrameStep>();

    Skin* newSkin = nullptr;
    VORKEngine::AnimationEventTranslator* oldRelay = &RelayOf(*oldSkin);
    // The step captures locals by reference, which holds because Frame runs it before the test
    // returns.
    step.step = [&] {
        controller->SetSkin(original.GetSceneObject());
        newSkin = controller->Skin();
        // Until the frame ends the old skin is still there, and no longer heard.
        oldRelay->CallEvent("Attack");
        RelayOf(*newSkin).CallEvent("Attack");
    };
    // Taken before the frame, as a handle that will test false once the old skin's object is gone.
    // From then on oldSkin is good for comparing addresses only.
    const Platform::Ref<SceneObject> oldObject = oldSkin->GetSceneObject();
    Frame();

    ASSERT_NE(newSkin, nullptr);
    EXPECT_NE(newSkin, &original);
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(heard.changes, (std::vector<std::pair<Skin*, Skin*>>{{oldSkin, newSkin}}));
    // Both relays were called, but one entry is expected: the old skin's call came after the swap
    // and must not be heard.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Attack"}));

    Transform& placed = newSkin->GetTransform();
    EXPECT_EQ(placed.Parent(), &unit->GetTransform());
    ExpectNear(placed.Position(), controller->Offset());
    ExpectNear(placed.Position(), {12, 0, 0});
    // Facing the way the unit faces.
    ExpectSameRotation(placed.LocalRotation(), Quat::Identity());
    // The speed was set on the controller before the swap and has to reach the new skin without
    // being set again.
    EXPECT_FLOAT_EQ(newSkin->AnimationSpeed(), 0.5F);

    // The flag hangs from the point of the same name on the new skin, with its local offset and
    // tilt unchanged.
    EXPECT_EQ(flag.GetTransform().Parent(), newSkin->attachPoints["origin"].Get());
    ExpectNear(flag.GetTransform().LocalPosition(), {0, 0.5F, 0});
    ExpectSameRotation(flag.GetTransform().LocalRotation(), tilted);
    // The new skin must have recorded the flag as attached, not just become its parent. The call
    // also empties that record, so it comes last.
    EXPECT_EQ(newSkin->ClearAttachsAndReturn().Count(), 1);
}

TEST_F(SkinControllerTest, AnObjectWhosePointTheNewSkinLacksStaysAtTheRoot) {
    SceneObject& flag = SceneObject::Create("Flag");
    const Quat tilted = Quat::Euler({10, 0, 0});
    oldSkin->AttachObject(flag, "origin", {0, 0.5F, 0}, tilted);
    // The new skin has only "hand", so the flag attached to "origin" finds no place. It ends
    // without a parent, and its old local offset and tilt become its world position and rotation.
    controller->SetSkin(Template({"hand"}).GetSceneObject());

    EXPECT_EQ(flag.GetTransform().Parent(), nullptr);
    ExpectNear(flag.GetTransform().Position(), {0, 0.5F, 0});
    ExpectSameRotation(flag.GetTransform().Rotation(), tilted);
    EXPECT_EQ(controller->Skin()->ClearAttachsAndReturn().Count(), 0);
}

TEST_F(SkinControllerTest, ATemplateWithoutASkinIsRefused) {
    SceneObject& plain = SceneObject::Create("Plain");
    plain.GetTransform().SetParent(&templates->GetTransform());
    // The refusal must come before anything changes: the old skin stays current, no copy is left
    // under the unit, and no change is reported.
    EXPECT_THROW(controller->SetSkin(plain), Platform::ArgumentException);
    EXPECT_EQ(controller->Skin(), oldSkin);
    EXPECT_EQ(unit->GetTransform().ChildCount(), 1U);
    EXPECT_TRUE(heard.changes.empty());
}

TEST_F(SkinControllerTest, ASkinSetBeforeTheControllersCreationIsHeardOnce) {
    SceneObject& sleeper = SceneObject::Create("Sleeper");
    sleeper.SetActive(false);
    auto& late = sleeper.AddComponent<SkinController>();
    // Setting the skin and the later activation could each subscribe to the relay. A second
    // subscription would deliver every event twice, so the count must be exactly one.
    late.SetSkin(Template({"origin"}).GetSceneObject());
    sleeper.SetActive(true);
    EXPECT_EQ(RelayOf(*late.Skin()).OnEventCalled.Count(), 1U);
    // The first skin has no old one.
    late.SetSkin(Template({"origin"}).GetSceneObject());
    // The second swap removed the first copy, leaving a single child.
    EXPECT_EQ(sleeper.GetTransform().ChildCount(), 1U);
}

TEST_F(SkinControllerTest, TheAnimationSpeedIsKeptAndAppliedToTheSkin) {
    controller->AnimSpeed(2.0F);
    EXPECT_FLOAT_EQ(controller->AnimSpeed(), 2.0F);
    EXPECT_FLOAT_EQ(oldSkin->AnimationSpeed(), 2.0F);

    SceneObject& bare = SceneObject::Create("Bare");
    auto& without = bare.AddComponent<SkinController>();
    EXPECT_FALSE(without.IsHaveSkin());
    // Without a skin the speed is only stored, and there must be no attempt to apply it.
    without.AnimSpeed(3.0F);
    EXPECT_FLOAT_EQ(without.AnimSpeed(), 3.0F);
}

TEST_F(SkinControllerTest, ResettingPutsTheSkinBackAtTheOffsetFacingTheUnitsWay) {
    // Both position and rotation are disturbed, so the reset has to restore each of them.
    oldSkin->GetTransform().SetPositionAndRotation({0, 5, 0}, Quat::Euler({0, 0, 45}));
    controller->ResetSkinPosition();
    ExpectNear(oldSkin->GetTransform().Position(), {12, 0, 0});
    ExpectSameRotation(oldSkin->GetTransform().Rotation(), unit->GetTransform().Rotation());
}

}  // namespace
}  // namespace SkinTests
