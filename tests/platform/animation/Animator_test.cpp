/*
 * Checks what an Animator without a controller remembers: the name of the state it was last told
 * to play, empty before that, and only the latest trigger. It also checks the names its type
 * reports through reflection.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "platform/reflection/TypeInfo.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

class AnimatorTest : public Tests::WorldTest {};

TEST_F(AnimatorTest, KeepsThePlayedStateAndTheLastTrigger) {
    auto& animator = Platform::SceneObject::Create("Unit").AddComponent<Platform::Animator>();
    EXPECT_EQ(animator.CurrentStateName(), "");

    animator.Play("Base.Idle", 0, 0.0F);
    animator.SetTrigger("Move");
    animator.SetTrigger("Attack");

    EXPECT_EQ(animator.CurrentStateName(), "Base.Idle");
    EXPECT_EQ(animator.LastTrigger(), "Attack");
    EXPECT_EQ(animator.GetType().QualifiedName(), "Platform.Animator");
    EXPECT_EQ(animator.GetType().ModuleName(), "Platform");
}

}  // namespace
