/*
 * Plays clips through an Animator on the root of a three-object chain and checks what the tracks
 * do to the objects below it. The fixture builds the chain; a test then makes clips and a
 * controller, attaches the Animator, steps frames of 1/60 s and reads the local poses back. Track
 * paths are relative to the object holding the Animator, and an empty path means that object
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Transform.h"
#include "tests/platform/animation/AnimationTest.h"

namespace AnimationTests {
namespace {

using Platform::AnimatedProperty;
using Platform::Transform;
using Platform::Vec3;

class AnimatorTracksTest : public AnimationTest {
protected:
    // Unit > Body > Arm, with the animator on Unit.
    void SetUp() override {
        AnimationTest::SetUp();
        unit = &SceneObject::Create("Unit");
        body = &SceneObject::Create("Body");
        arm = &SceneObject::Create("Arm");
        body->GetTransform().SetParent(&unit->GetTransform(), false);
        arm->GetTransform().SetParent(&body->GetTransform(), false);
    }

    Animator& Animate(AnimatorController& controller) {
        Animator& animator = unit->AddComponent<Animator>();
        // Track paths are bound as soon as the controller is set, before any frame runs, so the
        // hierarchy and the clips must be complete by now.
        animator.Controller(&controller);
        return animator;
    }

    static Vec3 Position(const SceneObject& object) {
        return object.GetTransform().LocalPosition();
    }

    SceneObject* unit = nullptr;
    SceneObject* body = nullptr;
    SceneObject* arm = nullptr;
};

TEST_F(AnimatorTracksTest, TracksDriveTheirChildrensPoseAndActiveFlag) {
    AnimationTrack reach{"Body/Arm",
                         AnimatedProperty::LocalPosition,
                         {AnimationCurve::Linear(0, 0, 1, 2), AnimationCurve::Constant(0, 1, 1),
                          AnimationCurve::Linear(0, 0, 1, -1)}};
    // Track spreads its one curve over all three components, so the 0 to 90 curve turns Body about
    // every axis alike.
    AnimationClip& clip = Clip(
        "Reach", 1, false, {},
        {reach,
         Track("Body", AnimatedProperty::LocalEulerAngles, AnimationCurve::Linear(0, 0, 1, 90)),
         Track("", AnimatedProperty::LocalScale, AnimationCurve::Constant(0, 1, 2)),
         Track("Body/Arm", AnimatedProperty::Active, AnimationCurve::Linear(0, 1, 1, 0))});
    Animate(Controller({{"Reach", &clip}}));

    // 15 frames are 0.25 s: x is 2 * 0.25 = 0.5 and z is -1 * 0.25. The Active curve has only
    // dropped from 1 to 0.75, which still counts as active.
    Frames(15);
    const Vec3 reached = Position(*arm);
    EXPECT_NEAR(reached.x, 0.5F, 1e-5F);
    EXPECT_NEAR(reached.y, 1, 1e-5F);
    EXPECT_NEAR(reached.z, -0.25F, 1e-5F);
    EXPECT_LT(Platform::Quat::Angle(body->GetTransform().LocalRotation(),
                                    Platform::Quat::Euler(22.5F, 22.5F, 22.5F)),
              0.01F);
    EXPECT_EQ(unit->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(arm->ActiveSelf());

    // Past the end the clip holds its last pose.
    Frames(60);
    EXPECT_NEAR(Position(*arm).x, 2, 1e-5F);
    EXPECT_FALSE(arm->ActiveSelf());
}

TEST_F(AnimatorTracksTest, AFadeBlendsFromThePoseTheTransitionFound) {
    const auto still =
        Track("Body", AnimatedProperty::LocalPosition, AnimationCurve::Constant(0, 1, 0));
    const auto raised =
        Track("Body", AnimatedProperty::LocalPosition, AnimationCurve::Constant(0, 1, 4));
    Animator& animator = Animate(Controller({{"Idle", &Clip("Idle", 1, true, {}, {still})},
                                             {"Raise", &Clip("Raise", 1, true, {}, {raised})}},
                                            {{"", "Raise", "Raise", 0.5F}}));
    // A frame in Idle first puts Body at 0, the pose the fade will start from.
    Frame();
    animator.SetTrigger("Raise");
    // The trigger's own frame already counts towards the 0.5 s fade: its weight is (1/60) / 0.5 =
    // 0.033, so y is 0.133. After 15 frames the weight is one half, after 30 it is 1.
    Frame();
    EXPECT_NEAR(Position(*body).y, 4 * (1.0F / 60) / 0.5F, 1e-4F);
    Frames(14);
    EXPECT_NEAR(Position(*body).y, 2, 1e-4F);
    Frames(15);
    EXPECT_NEAR(Position(*body).y, 4, 1e-5F);

    // Playing by name cuts without a fade.
    animator.Play("Idle", 0, 0);
    Frame();
    EXPECT_EQ(Position(*body).y, 0);
}

TEST_F(AnimatorTracksTest, ATrackOnAMissingChildWarnsOnceWhenBoundAndDrivesNothing) {
    AnimationClip& clip = Clip(
        "Wave", 1, true, {},
        {Track("Body/Hand", AnimatedProperty::LocalPosition, AnimationCurve::Constant(0, 1, 3)),
         Track("Body", AnimatedProperty::LocalPosition, AnimationCurve::Constant(0, 1, 1))});
    // Two states share the clip, yet one warning is expected, and it comes before the first frame.
    Animate(Controller({{"Wave", &clip}, {"Again", &clip}}));
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Animator of 'Unit': track 0 of clip 'Wave' drives "
                                       "'Body/Hand', which 'Unit' does not have"});

    // 90 frames carry the 1 s loop past its wrap. The second track must still work although the
    // first found no target.
    Frames(90);
    EXPECT_EQ(Position(*body), (Vec3{1, 1, 1}));
    EXPECT_EQ(Position(*arm), Vec3{});
}

}  // namespace
}  // namespace AnimationTests
