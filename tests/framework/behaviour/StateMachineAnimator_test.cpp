/*
 * Checks which requests a state machine's mirror sends to its animator, using an animator that
 * logs each trigger and play call before passing it on. Enabling the mirror sends the machine's
 * current state, and later state requests follow until the mirror is disabled or destroyed. The
 * tests also cover missing or destroyed parts and the rule that shortens a dotted state name.
 */
#include "framework/behaviour/StateMachineAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"

using VORKEngine::StateSystem::StateMachine;
using VORKEngine::StateSystem::StateMachineAnimator;

namespace {

// Logs every request it gets before handling it as the platform's animator does.
class RecordingAnimator : public Platform::Animator {
public:
    VORK_REFLECT_OBJECT(RecordingAnimator, ::Platform::Animator)

    void SetTrigger(const std::string& name) override {
        // The log entry is added before forwarding, and the base call is still needed: without it
        // IsTriggerSet would not see the trigger.
        events.Add("trigger " + name);
        Animator::SetTrigger(name);
    }
    void Play(const std::string& stateName, int32_t layer, float normalizedTime) override {
        events.Add("play " + stateName + " layer " + std::to_string(layer) + " at " +
                   std::to_string(normalizedTime));
        Animator::Play(stateName, layer, normalizedTime);
    }

    Tests::EventLog events;
};

void RecordingAnimator::Describe(Platform::TypeBuilder<RecordingAnimator>& t) {
    t.Name("Tests.Behaviour.RecordingAnimator");
}

class StateMachineAnimatorTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        unit = &Platform::SceneObject::Create("Unit");
        machine = &unit->AddComponent<StateMachine>();
        animator = &unit->AddComponent<RecordingAnimator>();
    }

    // Added disabled so its fields can be set before it subscribes.
    StateMachineAnimator& AddMirror(bool noTransition) {
        // The same unit holds all three components, but the mirror is wired explicitly through its
        // fields.
        auto& mirror = unit->AddComponent<StateMachineAnimator>();
        mirror.Enabled(false);
        mirror.stateMachine = machine;
        mirror.animator = animator;
        mirror.noTransition = noTransition;
        return mirror;
    }

    Platform::SceneObject* unit = nullptr;
    StateMachine* machine = nullptr;
    RecordingAnimator* animator = nullptr;
};

TEST_F(StateMachineAnimatorTest, FiresTheShortNameAsTriggerFromEnableOn) {
    machine->SetNextState("Idle");
    StateMachineAnimator& mirror = AddMirror(false);

    mirror.Enabled(true);
    machine->SetNextState("Base.Move");
    machine->SetNextState("Base.Move");

    // "Idle" comes from enabling, as it was set before the mirror existed. The repeated
    // "Base.Move" gives a second trigger, since the machine raises its event even when the state
    // does not change.
    EXPECT_EQ(animator->events.Take(),
              (Tests::Events{"trigger Idle", "trigger Move", "trigger Move"}));
    EXPECT_TRUE(animator->IsTriggerSet("Move"));
}

TEST_F(StateMachineAnimatorTest, WithoutTransitionPlaysTheWholeStateAtItsStart) {
    StateMachineAnimator& mirror = AddMirror(true);

    mirror.Enabled(true);
    machine->SetNextState("Base.Attack");

    // The machine has had no request yet, so enabling plays "None". Play gets the full
    // "Base.Attack", where a trigger would get just "Attack", and the time reads 0.000000 because
    // std::to_string prints six decimals.
    EXPECT_EQ(animator->events.Take(), (Tests::Events{"play None layer 0 at 0.000000",
                                                      "play Base.Attack layer 0 at 0.000000"}));
}

TEST_F(StateMachineAnimatorTest, StopsMirroringWhenDisabledOrDestroyed) {
    StateMachineAnimator& mirror = AddMirror(false);
    mirror.Enabled(true);
    mirror.Enabled(false);
    machine->SetNextState("Move");
    // The single entry stems from enabling; the change to "Move" came after disabling and left no
    // trace.
    EXPECT_EQ(animator->events.Take(), (Tests::Events{"trigger None"}));

    // Reassigned while enabled: disabling still leaves the machine it subscribed to.
    mirror.Enabled(true);
    StateMachine& other = Platform::SceneObject::Create("Other").AddComponent<StateMachine>();
    mirror.stateMachine = &other;
    Platform::Destroy(mirror);
    machine->SetNextState("Idle");
    // Enabling again sends the state reached in the meantime, "Move". The later "Idle" on the
    // original machine goes unheard, although the field pointed to another machine when the mirror
    // was destroyed.
    EXPECT_EQ(animator->events.Take(), (Tests::Events{"trigger Move"}));
}

TEST_F(StateMachineAnimatorTest, MissingPartsMirrorNothing) {
    StateMachineAnimator& mirror = AddMirror(false);
    mirror.stateMachine = nullptr;
    mirror.Enabled(true);
    EXPECT_FALSE(mirror.IsCorrected());

    mirror.Enabled(false);
    mirror.stateMachine = machine;
    mirror.animator = nullptr;
    // Here the machine is present and the animator is not, the reverse of the first half; the
    // request must pass without reaching the recording animator.
    mirror.Enabled(true);
    machine->SetNextState("Move");
    EXPECT_FALSE(mirror.IsCorrected());
    EXPECT_TRUE(animator->events.Take().empty());

    mirror.animator = animator;
    EXPECT_TRUE(mirror.IsCorrected());
    // The mirror's field is not reset by the test, yet a destroyed animator has to count as
    // missing.
    Platform::Destroy(*animator);
    EXPECT_FALSE(mirror.IsCorrected());
    // No expectation follows: the request just has to complete with the animator gone.
    machine->SetNextState("Idle");
}

TEST(StateMachineAnimatorNames, StateNameIsThePartAfterTheLastDot) {
    // A name without a dot is returned whole, and a trailing dot leaves an empty name: "A.B.C"
    // gives "C", "Move." gives "".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A.B.C", "C"}, {"Base.Move", "Move"}, {"Idle", "Idle"}, {"Move.", ""}, {"", ""}};
    for (const auto& [state, name] : cases) {
        EXPECT_EQ(StateMachineAnimator::GetStateName(state), name) << state;
    }
}

}  // namespace
