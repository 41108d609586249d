/*
 * Runs a state machine, its mirror and a real animator together, frame by frame, to check what the
 * animator ends up playing. A state request on the machine reaches the mirror, which either sets a
 * trigger that the next frame turns into a transition or plays the state directly. The fixture
 * builds a controller in memory and leaves the mirror disabled, so each test picks its mode before
 * enabling it.
 */
#include <gtest/gtest.h>

#include "framework/behaviour/StateMachine.h"
#include "framework/behaviour/StateMachineAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using VORKEngine::StateSystem::StateMachine;
using VORKEngine::StateSystem::StateMachineAnimator;

namespace {

// A unit whose machine is mirrored into a real animator with the states Idle, Move and Attack,
// each reached from any state by the trigger of its name.
class StateMachineAnimatorRealTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto& controller = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
        Platform::AnimatorLayer layer;
        layer.name = "Base";
        for (const char* name : {"Idle", "Move", "Attack"}) {
            auto& clip = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
            clip.Name(name);
            clip.loop = true;
            layer.states.push_back({name, &clip});
            // Target state and trigger share one name, so setting the trigger "Move" leads to the
            // state Move.
            layer.transitions.push_back({"", name, name});
        }
        controller.layers.push_back(layer);

        Platform::SceneObject& unit = Platform::SceneObject::Create("Unit");
        machine = &unit.AddComponent<StateMachine>();
        animator = &unit.AddComponent<Platform::Animator>();
        animator->Controller(&controller);
        // Set before the mirror exists, so the mirror can learn of "Idle" only by reading the
        // machine when it is enabled.
        machine->SetNextState("Idle");
        mirror = &unit.AddComponent<StateMachineAnimator>();
        mirror->Enabled(false);
        mirror->stateMachine = machine;
        mirror->animator = animator;
    }

    StateMachine* machine = nullptr;
    Platform::Animator* animator = nullptr;
    StateMachineAnimator* mirror = nullptr;
};

TEST_F(StateMachineAnimatorRealTest, StateChangesBecomeTriggersThatTheNextFrameFollows) {
    // Enabling mirrors the machine's "Idle" as a trigger, which the first frame consumes.
    mirror->Enabled(true);
    Frame();
    EXPECT_FALSE(animator->IsTriggerSet("Idle"));
    // The layer prefix is dropped for the trigger, and the animator stays in Idle until a frame
    // consumes it.
    machine->SetNextState("Base.Move");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Move");

    machine->SetNextState("Attack");
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // The frame that takes the trigger already advances the new state, so three frames give 3/60 =
    // 0.05 rather than 2/60.
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 3.0F / 60, 1e-5F);
    EXPECT_FALSE(animator->IsTriggerSet("Attack"));
}

TEST_F(StateMachineAnimatorRealTest, WithoutTransitionsStatesPlayByNameFromTheirStart) {
    mirror->noTransition = true;
    mirror->Enabled(true);
    machine->SetNextState("Base.Attack");
    // No frame has run since the request: playing by name switches at once, unlike a trigger.
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    Frames(20);
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 20.0F / 60, 1e-5F);

    // Asked for again, the playing state starts over.
    machine->SetNextState("Base.Attack");
    EXPECT_EQ(animator->CurrentNormalizedTime(), 0);
    machine->SetNextState("Base.Move");
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 1.0F / 60, 1e-5F);
}

}  // namespace
