/*
 * Checks how a skin turns animation requests into triggers, speeds and salts on its animator, and
 * how it hangs objects from its attach points. The tests act on a skin and read the outcome back
 * from the animator, the skin's getters or the transforms. A request shows in CurrentAnimation at
 * once, but its trigger is raised only at the end of the frame, so a Frame() stands between a
 * request and the check of its trigger. The attachment tests read the skin's record through
 * ClearAttachsAndReturn, which also moves the recorded objects to the root.
 */
#include "framework/presentation/Skin.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/math/Quat.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/presentation/SkinWorld.h"

namespace SkinTests {
namespace {

using Platform::Quat;

class SkinTest : public SkinWorld {
protected:
    void SetUp() override {
        SkinWorld::SetUp();
        // The clips are Idle of 1.0 s, Move of 0.8 s and Attack of 0.5 s; the speeds expected
        // below follow from these lengths. The second point lets a test move an object from one
        // point to another.
        skin = &MakeSkin("Model", &DefaultController(), {"origin", "hand"});
        animator = &AnimatorOf(*skin);
        // Past the first frame, so that the animator sits in its first state and the skin
        // has started.
        Frame();
    }

    // Pointers, because both objects exist only once SetUp has built them in the fresh world.
    Skin* skin = nullptr;
    Platform::Animator* animator = nullptr;
};

TEST_F(SkinTest, OnlyTheLastRequestOfAFrameFiresItsTriggerAfterTheUpdates) {
    skin->PlayAnimationWithDefaultSpeed("Move", 0);
    skin->PlayAnimationWithDefaultSpeed("Attack", 0);
    EXPECT_EQ(skin->CurrentAnimation(), "Attack");
    // The trigger waits for the end of the frame, which is what lets the second request replace
    // the first.
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));

    Frame();
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Move"));
    // Set after this frame's animation step, the trigger moves the animator in the next one.
    Frame();
    // Entering the state uses the trigger up.
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
}

// The speed is the clip's length over the duration: Attack lasts 0.5 s, so over 2.0 s it plays at
// 0.25 and over 0.25 s at 2.0. A missing clip counts as length 0 and gives speed 0, even over a
// duration of 0, where an existing clip is refused.
TEST_F(SkinTest, TheSpeedStretchesTheClipToTheDuration) {
    struct Case {
        const char* name;
        float duration;
        float speed;
    };
    const Case cases[] = {
        {"Attack", 2.0F, 0.25F},
        {"Attack", 0.25F, 2.0F},
        {"Idle", 1.0F, 1.0F},
        // No clip of the name: the animation stops, and its trigger still fires.
        {"Jump", 2.0F, 0.0F},
        {"Jump", 0.0F, 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(c.duration));
        skin->PlayAnimation(c.name, c.duration, 0);
        EXPECT_FLOAT_EQ(skin->AnimationSpeed(), c.speed);
        EXPECT_EQ(skin->CurrentAnimation(), c.name);
        Frame();
        EXPECT_TRUE(animator->IsTriggerSet(c.name));
        // Cleared so that the next case of the same name can pass only through its own request.
        animator->ResetTrigger(c.name);
    }
    // The last case left the speed at 0, so reading 1 shows that this request sets the speed
    // itself.
    skin->PlayAnimationWithDefaultSpeed("Attack", 0);
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 1.0F);
}

// Attack over 0 s would need a speed of 0.5 / 0, so the call throws, and it does so before it
// touches the speed, the current animation or the trigger.
TEST_F(SkinTest, AClipThatCannotLastTheDurationIsRefusedAndChangesNothing) {
    // Not the default 1, so that a reset to the default would show as well.
    skin->AnimationSpeed(0.5F);
    EXPECT_THROW(skin->PlayAnimation("Attack", 0.0F, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 0.5F);
    EXPECT_EQ(skin->CurrentAnimation(), "None");
    Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
}

TEST_F(SkinTest, EveryRequestDrawsTheSaltFromTheRunsRandomSource) {
    Platform::Random::Seed(99);
    const float first = Platform::Random::Value();
    const float second = Platform::Random::Value();
    // Seeding again rewinds the source, so the requests must draw the two values just read. The
    // second match also shows that a request draws exactly one value; a further draw would shift
    // the sequence.
    Platform::Random::Seed(99);
    skin->PlayAnimation("Attack", 1.0F, 0);
    EXPECT_EQ(animator->GetFloat("Salt"), first);
    skin->PlayAnimationWithDefaultSpeed("Idle", 0);
    EXPECT_EQ(animator->GetFloat("Salt"), second);
    for (int i = 0; i < 50; ++i) {
        skin->SetRandomSalt();
        EXPECT_GE(animator->GetFloat("Salt"), 0.0F);
        EXPECT_LE(animator->GetFloat("Salt"), 1.0F);
    }
}

TEST_F(SkinTest, ARequestOnAnInactiveSkinChangesNothing) {
    skin->AnimationSpeed(0.5F);
    // Speed and salt get values that a handled request would overwrite: Attack over 2.0 s would
    // set the speed to 0.25.
    animator->SetFloat("Salt", 0.75F);
    skin->GetSceneObject().SetActive(false);
    skin->PlayAnimation("Attack", 2.0F, 0);
    skin->PlayAnimationWithDefaultSpeed("Move", 0);
    EXPECT_EQ(skin->CurrentAnimation(), "None");
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 0.5F);
    EXPECT_EQ(animator->GetFloat("Salt"), 0.75F);

    // Switched on again, the skin must not catch up on a request made while it was off.
    skin->GetSceneObject().SetActive(true);
    Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Move"));
}

// PlayAnim takes the same road to the trigger as the other requests but leaves the speed and the
// salt as they were.
TEST_F(SkinTest, PlayAnimRecordsTheRequestWithoutSpeedOrSalt) {
    skin->AnimationSpeed(0.5F);
    animator->SetFloat("Salt", 0.75F);
    skin->PlayAnim("Move", 0);
    EXPECT_EQ(skin->CurrentAnimation(), "Move");
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 0.5F);
    EXPECT_EQ(animator->GetFloat("Salt"), 0.75F);
    Frame();
    EXPECT_TRUE(animator->IsTriggerSet("Move"));
}

TEST_F(SkinTest, AutoSetSpeedSetsTheSpeedAndRequestsNothing) {
    // Move lasts 0.8 s, so 0.8 / 0.4 gives 2.0.
    skin->AutoSetSpeed("Move", 0.4F, 0);
    EXPECT_FLOAT_EQ(skin->AnimationSpeed(), 2.0F);
    EXPECT_EQ(skin->CurrentAnimation(), "None");
    Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Move"));
}

TEST_F(SkinTest, ClipLengthsAndTheCurrentTimeComeFromTheAnimator) {
    EXPECT_FLOAT_EQ(skin->GetAnimationLength("Attack"), 0.5F);
    EXPECT_FLOAT_EQ(skin->GetAnimationLength("Jump"), 0.0F);
    skin->PlayAnimation("Attack", 1.0F, 0);
    // The first frame only raises the trigger and the animator enters the state in the second, so
    // 31 frames leave 30 in the state. The time is a fraction of the clip, not seconds: 0.25 s of
    // 0.5 s reads 0.5.
    Frames(31);
    // Half speed for 30 frames since the state began: 15 of the clip's 30 frames.
    EXPECT_NEAR(skin->GetCurrentAnimationTime(), 0.5F, 1e-4F);
}

TEST_F(SkinTest, TheFirstClipOfANameWins) {
    Platform::AnimatorController& controller = Controller({{"Attack", 0.5F}, {"Strike", 3.0F}});
    // Renamed before the skin is made, so the skin finds two clips called Attack, of 0.5 s and 3.0
    // s. The states keep their different names.
    controller.layers[0].states[1].clip->Name("Attack");
    Skin& twice = MakeSkin("Twice", &controller);
    EXPECT_FLOAT_EQ(twice.GetAnimationLength("Attack"), 0.5F);
}

TEST_F(SkinTest, WithoutAnAnimatorRequestsAreIgnoredAndTheSpeedReadsOne) {
    Skin& still = MakeSkin("Statue", nullptr);
    Frame();
    // With no animator to hold it, the speed is dropped and the getter answers 1.
    still.AnimationSpeed(3.0F);
    still.PlayAnimation("Attack", 1.0F, 0);
    still.PlayAnimationWithDefaultSpeed("Idle", 0);
    still.SetRandomSalt();
    EXPECT_EQ(still.CurrentAnimation(), "None");
    EXPECT_FLOAT_EQ(still.AnimationSpeed(), 1.0F);
    EXPECT_FLOAT_EQ(still.GetAnimationLength("Attack"), 0.0F);
    EXPECT_FLOAT_EQ(still.GetCurrentAnimationTime(), 0.0F);
    // Recorded without checks, the request is dropped at the frame's end.
    still.PlayAnim("Attack", 0);
    EXPECT_EQ(still.CurrentAnimation(), "Attack");
    // Nothing is checked after this frame; the test passes if the frame runs through without an
    // animator.
    Frame();
}

TEST_F(SkinTest, FlippingNegatesTheSideScaleAndResettingMakesItPositive) {
    Transform& transform = skin->GetTransform();
    transform.LocalScale({2, 3, 4});
    skin->FlipY();
    ExpectNear(transform.LocalScale(), {-2, 3, 4});
    skin->FlipY();
    ExpectNear(transform.LocalScale(), {2, 3, 4});
    skin->FlipY();
    skin->ResetFlipY();
    // A second reset must change nothing, whereas another flip would turn the scale back to -2.
    skin->ResetFlipY();
    ExpectNear(transform.LocalScale(), {2, 3, 4});
}

TEST_F(SkinTest, AttachingHangsTheObjectFromThePointAtItsOffsets) {
    SceneObject& flag = SceneObject::Create("Flag");
    flag.GetTransform().Position({5, 5, 5});
    EXPECT_TRUE(skin->ContainsAttachPoint("origin"));
    EXPECT_FALSE(skin->ContainsAttachPoint("tail"));
    // An unknown point gives false and leaves the object's parent and position alone.
    EXPECT_FALSE(skin->AttachObject(flag, "tail", {0, 1, 0}, Quat::Identity()));
    EXPECT_EQ(flag.GetTransform().Parent(), nullptr);
    ExpectNear(flag.GetTransform().Position(), {5, 5, 5});

    const Quat turned = Quat::Euler({0, 90, 0});
    ASSERT_TRUE(skin->AttachObject(flag, "origin", {0, 0.5F, 0}, turned));
    Transform* origin = skin->attachPoints["origin"].Get();
    EXPECT_EQ(flag.GetTransform().Parent(), origin);
    ExpectNear(flag.GetTransform().LocalPosition(), {0, 0.5F, 0});
    ExpectSameRotation(flag.GetTransform().LocalRotation(), turned);

    // Attached again elsewhere, only the second record stays.
    ASSERT_TRUE(skin->AttachObject(flag, "hand", {0, 0, 0}, Quat::Identity()));
    const Skin::AttachedObjects record = skin->ClearAttachsAndReturn();
    ASSERT_EQ(record.Count(), 1);
    EXPECT_EQ(record[flag.GetTransform()], "hand");
}

TEST_F(SkinTest, UnattachingMovesTheObjectToItsNewParentAndForgetsIt) {
    SceneObject& flag = SceneObject::Create("Flag");
    SceneObject& stand = SceneObject::Create("Stand");
    stand.GetTransform().Position({10, 0, 0});
    // The flag was never attached, so it is not moved, although a new parent is given.
    EXPECT_FALSE(skin->UnattachObject(flag, &stand.GetTransform(), {1, 2, 3}));
    EXPECT_EQ(flag.GetTransform().Parent(), nullptr);

    const Quat turned = Quat::Euler({0, 45, 0});
    skin->GetTransform().Rotation(Quat::Euler({0, 30, 0}));
    skin->AttachObject(flag, "origin", {0, 0.5F, 0}, turned);
    const Quat worldRotation = flag.GetTransform().Rotation();
    // The position is in world space: taken as local to the stand at x = 10, it would put the flag
    // at x = 11. The rotation gained on the turned skin is kept.
    EXPECT_TRUE(skin->UnattachObject(flag, &stand.GetTransform(), {1, 2, 3}));
    EXPECT_EQ(flag.GetTransform().Parent(), &stand.GetTransform());
    ExpectNear(flag.GetTransform().Position(), {1, 2, 3});
    ExpectSameRotation(flag.GetTransform().Rotation(), worldRotation);
    // The first call took the flag out of the record, so a second one finds nothing to unattach.
    EXPECT_FALSE(skin->UnattachObject(flag, nullptr, {0, 0, 0}));

    skin->AttachObject(flag, "origin", {0, 0, 0}, Quat::Identity());
    EXPECT_TRUE(skin->UnattachObject(flag, nullptr, {4, 5, 6}));
    EXPECT_EQ(flag.GetTransform().Parent(), nullptr);
    ExpectNear(flag.GetTransform().Position(), {4, 5, 6});
    EXPECT_EQ(skin->ClearAttachsAndReturn().Count(), 0);
}

TEST_F(SkinTest, RemovingDestroysTheObjectAndClearingAPointOnlyItsOwn) {
    SceneObject& onOrigin = SceneObject::Create("On origin");
    SceneObject& alsoOnOrigin = SceneObject::Create("Also on origin");
    SceneObject& inHand = SceneObject::Create("In hand");
    SceneObject& removed = SceneObject::Create("Removed");
    skin->AttachObject(onOrigin, "origin", {}, Quat::Identity());
    skin->AttachObject(alsoOnOrigin, "origin", {}, Quat::Identity());
    skin->AttachObject(inHand, "hand", {}, Quat::Identity());
    skin->AttachObject(removed, "hand", {}, Quat::Identity());
    // Taken while the objects live; a Ref reads false once its object is destroyed, while the
    // plain references must not be used then.
    const Platform::Ref<SceneObject> refs[] = {onOrigin, alsoOnOrigin, inHand, removed};

    skin->RemoveAttachedObject(removed);
    skin->ClearAttachPoint("origin");
    // Clearing a point the skin does not have does nothing.
    skin->ClearAttachPoint("tail");
    EXPECT_FALSE(refs[0]);
    EXPECT_FALSE(refs[1]);
    EXPECT_TRUE(refs[2]);
    EXPECT_FALSE(refs[3]);
    const Skin::AttachedObjects record = skin->ClearAttachsAndReturn();
    ASSERT_EQ(record.Count(), 1);
    EXPECT_TRUE(record.ContainsKey(inHand.GetTransform()));
}

TEST_F(SkinTest, ClearingReturnsACopyAndLeavesTheObjectsAtTheRootAtTheirFormerOffsets) {
    skin->GetTransform().Position({3, 0, 0});
    SceneObject& flag = SceneObject::Create("Flag");
    const Quat turned = Quat::Euler({0, 90, 0});
    skin->AttachObject(flag, "origin", {0, 0.5F, 0}, turned);

    const Skin::AttachedObjects first = skin->ClearAttachsAndReturn();
    ASSERT_EQ(first.Count(), 1);
    EXPECT_EQ(first[flag.GetTransform()], "origin");
    EXPECT_EQ(flag.GetTransform().Parent(), nullptr);
    // While attached, the flag stood at (3, 1.5, 0): the model's 3, the point's height of 1 and
    // the offset of 0.5. At the root the local offset alone remains, now as its world position.
    ExpectNear(flag.GetTransform().Position(), {0, 0.5F, 0});
    ExpectSameRotation(flag.GetTransform().Rotation(), turned);
    // The skin's own record is untouched.
    EXPECT_EQ(skin->ClearAttachsAndReturn().Count(), 1);
    EXPECT_TRUE(skin->UnattachObject(flag, nullptr, {0, 0, 0}));
}

TEST_F(SkinTest, DestroyedPointsAndObjectsAreSkipped) {
    SceneObject& flag = SceneObject::Create("Flag");
    skin->AttachObject(flag, "hand", {}, Quat::Identity());
    Platform::Destroy(flag);
    Platform::Destroy(skin->attachPoints["origin"]->GetSceneObject());
    SceneObject& banner = SceneObject::Create("Banner");
    EXPECT_FALSE(skin->AttachObject(banner, "origin", {}, Quat::Identity()));
    // The destroyed flag is still counted, because destroying an object does not take it out of
    // the record; clearing its point does, and copes with the object being gone.
    EXPECT_EQ(skin->ClearAttachsAndReturn().Count(), 1);
    skin->ClearAttachPoint("hand");
    EXPECT_EQ(skin->ClearAttachsAndReturn().Count(), 0);
}

}  // namespace
}  // namespace SkinTests
