/*
 * Checks a state machine keyed by an enumeration, with a single current, next and old state.
 * Probes for Stand and Move and a listener for change requests share one event log, which tests
 * take and compare in order. Rotate has no callbacks in the fixture, so entering or updating it
 * logs nothing beyond the request. The enumeration has no "none" member, so Stand, its default
 * value, also marks that no change is pending.
 */
#include "framework/behaviour/LocalStateMachine.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/behaviour/StateProbes.h"

using VORKEngine::Utils::LocalStateMachine;

namespace {

enum class Mode { Stand, Move, Rotate };

std::string NameOf(Mode mode) {
    switch (mode) {
        case Mode::Stand:
            return "Stand";
        case Mode::Move:
            return "Move";
        case Mode::Rotate:
            return "Rotate";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "?";
}

class RequestListener {
public:
    explicit RequestListener(Tests::EventLog& log) : log_(log) {}
    void OnChanged(Mode state) { log_.Add("changed " + NameOf(state)); }

private:
    Tests::EventLog& log_;
};

class LocalStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.OnCurrenStateChanged.Add<&RequestListener::OnChanged>(&requests);
        stand.AddTo(machine, Mode::Stand);
        move.AddTo(machine, Mode::Move);
    }

    void ExpectStates(Mode current, Mode old) const {
        EXPECT_EQ(machine.CurrentState(), current);
        EXPECT_EQ(machine.OldState(), old);
        // With no change under way the next state is back at the default value, so this holds
        // after each finished change.
        EXPECT_EQ(machine.NextState(), Mode::Stand);
    }

    LocalStateMachine<Mode> machine;
    // Declared before the listener and probes that refer to it, so it is destroyed after them.
    Tests::EventLog events;
    RequestListener requests{events};
    Tests::StateProbes stand{events, "Stand"};
    Tests::StateProbes move{events, "Move"};
};

TEST_F(LocalStateMachineTest, StartsAtTheDefaultMember) {
    ExpectStates(Mode::Stand, Mode::Stand);
}

TEST_F(LocalStateMachineTest, ChangesEvenToTheCurrentState) {
    machine.SetNextState(Mode::Move);
    ExpectStates(Mode::Move, Mode::Stand);
    // Asking for the current state is a full change: Move is left and entered again, and the old
    // state becomes Move.
    machine.SetNextState(Mode::Move);
    ExpectStates(Mode::Move, Mode::Move);
    machine.SetNextState(Mode::Rotate);
    ExpectStates(Mode::Rotate, Mode::Move);

    EXPECT_EQ(events.Take(),
              (Tests::Events{"changed Move", "Stand.post", "Move.pre", "changed Move", "Move.post",
                             "Move.pre", "changed Rotate", "Move.post"}));
}

TEST_F(LocalStateMachineTest, CallbacksSeeTheStateBeingEnteredAndTheStateLeft) {
    // During post the target is still readable as the next state; by the time pre runs, the state
    // left is already the old state.
    stand.post.action = [&] { events.Add("next " + NameOf(machine.NextState())); };
    move.pre.action = [&] { events.Add("old " + NameOf(machine.OldState())); };

    machine.SetNextState(Mode::Move);

    EXPECT_EQ(events.Take(),
              (Tests::Events{"changed Move", "Stand.post", "next Move", "Move.pre", "old Stand"}));
}

TEST_F(LocalStateMachineTest, NestedChanges) {
    // From pre: runs inside and wins. From post: retargets the change in progress.
    move.pre.action = [&] { machine.SetNextState(Mode::Rotate); };
    // Move is already current when its pre callback asks for Rotate, so the inner change leaves
    // Move properly, running Move.post, and the outer change does not overwrite Rotate.
    machine.SetNextState(Mode::Move);
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Move", "Stand.post", "Move.pre",
                                            "changed Rotate", "Move.post"}));
    ExpectStates(Mode::Rotate, Mode::Move);

    move.pre.action = nullptr;
    machine.Reset();
    // Here Move has not been entered yet, so the request only swaps the target. Move.pre does not
    // run, Stand.post is not repeated, and the old state is Stand rather than Move.
    stand.post.action = [&] { machine.SetNextState(Mode::Rotate); };
    machine.SetNextState(Mode::Move);
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Move", "Stand.post", "changed Rotate"}));
    ExpectStates(Mode::Rotate, Mode::Stand);
}

TEST_F(LocalStateMachineTest, UpdateRunsTheCurrentStateOnly) {
    machine.Update();
    machine.SetNextState(Mode::Rotate);
    // Throws away what the update in Stand and the change to Rotate logged, leaving only the
    // update in Rotate to check.
    events.Take();
    machine.Update();
    EXPECT_TRUE(events.Take().empty());

    machine.SetNextState(Mode::Move);
    events.Take();
    machine.Update();
    EXPECT_EQ(events.Take(), (Tests::Events{"Move.update"}));
}

TEST_F(LocalStateMachineTest, ResetIsSilent) {
    machine.SetNextState(Mode::Move);
    events.Take();

    machine.Reset();

    // Move is left without its post callback, and no change request is announced.
    EXPECT_TRUE(events.Take().empty());
    ExpectStates(Mode::Stand, Mode::Stand);
}

TEST_F(LocalStateMachineTest, RemovingTakesOneOccurrence) {
    Tests::Probe enter(events, "Rotate.pre");
    machine.AddStateListeners(Mode::Rotate, enter.Callback());
    machine.AddStateListeners(Mode::Rotate, enter.Callback());
    // Two adds less one removal leave one registration, so Rotate.pre is logged once below.
    machine.RemoveStateListeners(Mode::Rotate, enter.Callback());

    machine.SetNextState(Mode::Rotate);

    EXPECT_EQ(events.Take(), (Tests::Events{"changed Rotate", "Stand.post", "Rotate.pre"}));
}

}  // namespace
