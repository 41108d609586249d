/*
 * Pins down the order in which a state machine raises its change event, runs the callbacks of the
 * state it leaves and the state it enters, and updates its current, old and next states. A
 * listener and per-state probes write into one shared event log, so the tests compare whole
 * sequences. Taking the log also empties it, which lets a test discard its setup steps. Further
 * tests cover requests made from inside callbacks, a throwing callback, listener removal, reset,
 * per-frame updates and looking up an object's state.
 */
#include "framework/behaviour/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/behaviour/DefaultStates.h"
#include "framework/behaviour/StateLookup.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/behaviour/StateProbes.h"
#include "tests/support/World.h"

using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateMachine;

namespace {

// Logs every change request with the state the machine is in while hearing it.
class ChangeListener {
public:
    // Keeps references to the log and the machine, so both must outlive any event it handles.
    ChangeListener(Tests::EventLog& log, const StateMachine& machine)
        : log_(log), machine_(machine) {}

    void OnChanged(std::string_view layerName, std::string_view state) {
        // Reading the current state inside the handler shows that the event precedes the change:
        // going from Idle to Move logs "changed Base:Move in Idle".
        log_.Add("changed " + std::string(layerName) + ":" + std::string(state) + " in " +
                 std::string(machine_.GetCurrentState()));
    }

private:
    Tests::EventLog& log_;
    const StateMachine& machine_;
};

class StateMachineTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        unit = &Platform::SceneObject::Create("Unit");
        machine = &unit->AddComponent<StateMachine>();
        listener = std::make_unique<ChangeListener>(events, *machine);
        // Binds a raw pointer, so the fixture has to keep the listener alive while the machine can
        // raise events.
        machine->OnCurrenStateChanged.Add<&ChangeListener::OnChanged>(listener.get());
        idle.AddTo(*machine, "Idle");
        move.AddTo(*machine, "Move");
        attack.AddTo(*machine, "Attack");
    }

    void ExpectStates(std::string_view current, std::string_view old) const {
        EXPECT_EQ(machine->GetCurrentState(), current);
        EXPECT_EQ(machine->GetOldState(), old);
        // Between changes no request is pending, which the machine reports as "None".
        EXPECT_EQ(machine->GetNextState(), "None");
    }

    Platform::SceneObject* unit = nullptr;
    StateMachine* machine = nullptr;
    std::unique_ptr<ChangeListener> listener;
    // Declared before the probes because their initialisers take a reference to it, and members
    // are initialised in declaration order.
    Tests::EventLog events;
    Tests::StateProbes idle{events, "Idle"};
    Tests::StateProbes move{events, "Move"};
    Tests::StateProbes attack{events, "Attack"};
};

TEST_F(StateMachineTest, StartsInNoneWithEveryFieldNone) {
    EXPECT_EQ(machine->GetCurrentState(), "None");
    EXPECT_EQ(machine->GetNextState(), "None");
    EXPECT_EQ(machine->GetOldState(), "None");
}

// One row of the change table: the states requested beforehand, the request under test, the log it
// must produce and the states it must end in. The views refer to string literals, which outlive
// the cases.
struct ChangeCase {
    const char* name;
    std::vector<std::string_view> before;
    std::string_view request;
    Tests::Events fired;
    std::string_view current;
    std::string_view old;
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class StateChange : public StateMachineTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StateChange, RaisesTheEventFirstThenLeavesAndEnters) {
    const ChangeCase& c = GetParam();
    for (std::string_view state : c.before) {
        machine->SetNextState(state);
    }
    // Drops what the preparing requests logged, so the comparison covers the tested request alone.
    events.Take();

    machine->SetNextState(c.request);

    EXPECT_EQ(events.Take(), c.fired);
    ExpectStates(c.current, c.old);
}

// In the repeated case the old state stays "Idle": after Idle and Move, asking for Move again
// raises the event but changes nothing. A state without listeners is still entered, so "Stun"
// becomes current after Idle.post runs. An empty request is reported as given in the event, yet
// the machine ends in "None".
INSTANTIATE_TEST_SUITE_P(
    Cases, StateChange,
    ::testing::Values(
        ChangeCase{
            "FirstState", {}, "Idle", {"changed Base:Idle in None", "Idle.pre"}, "Idle", "None"},
        ChangeCase{"OtherState",
                   {"Idle"},
                   "Move",
                   {"changed Base:Move in Idle", "Idle.post", "Move.pre"},
                   "Move",
                   "Idle"},
        ChangeCase{"SameStateAgainOnlyRaisesTheEvent",
                   {"Idle", "Move"},
                   "Move",
                   {"changed Base:Move in Move"},
                   "Move",
                   "Idle"},
        ChangeCase{"UnregisteredStatesRunNothing",
                   {"Idle"},
                   "Stun",
                   {"changed Base:Stun in Idle", "Idle.post"},
                   "Stun",
                   "Idle"},
        ChangeCase{"LeavingAnUnregisteredState",
                   {"Stun"},
                   "Idle",
                   {"changed Base:Idle in Stun", "Idle.pre"},
                   "Idle",
                   "Stun"},
        ChangeCase{"NamesAreCaseSensitive",
                   {"Move"},
                   "move",
                   {"changed Base:move in Move", "Move.post"},
                   "move",
                   "Move"},
        ChangeCase{"AMissingNameEntersNone",
                   {"Idle"},
                   {},
                   {"changed Base: in Idle", "Idle.post"},
                   "None",
                   "Idle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateMachineTest, CallbacksSeeTheStateBeingEnteredAndTheStateLeft) {
    machine->SetNextState("Idle");
    // A probe logs its own entry before running its action, so "next Move" follows "Idle.post".
    // While Idle is being left, the target is still readable as the next state.
    idle.post.action = [&] { events.Add("next " + std::string(machine->GetNextState())); };
    // By the time the entering callback runs, the old state is already Idle and the next state is
    // back to "None".
    move.pre.action = [&] {
        events.Add("old " + std::string(machine->GetOldState()) + ", next " +
                   std::string(machine->GetNextState()));
    };
    events.Take();

    machine->SetNextState("Move");

    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Move in Idle", "Idle.post", "next Move",
                                            "Move.pre", "old Idle, next Move"}));
    ExpectStates("Move", "Idle");
}

TEST_F(StateMachineTest, ChangeFromAPreCallbackRunsInsideAndWins) {
    machine->SetNextState("Idle");
    // The nested request runs to its end before the outer one returns. Move counts as entered by
    // then, so it is left through Move.post, and the outer call must not put Move back afterwards.
    move.pre.action = [&] { machine->SetNextState("Attack"); };
    events.Take();

    machine->SetNextState("Move");

    EXPECT_EQ(events.Take(),
              (Tests::Events{"changed Base:Move in Idle", "Idle.post", "Move.pre",
                             "changed Base:Attack in Move", "Move.post", "Attack.pre"}));
    // The old state is Move, not Idle, because the inner change started from Move.
    ExpectStates("Attack", "Move");
}

TEST_F(StateMachineTest, ChangeFromAPostCallbackRetargetsTheChangeInProgress) {
    machine->SetNextState("Idle");
    // Idle is still current when this request arrives, hence "changed Base:Attack in Idle".
    // Running Idle.post again for it would repeat the request without end.
    idle.post.action = [&] { machine->SetNextState("Attack"); };
    events.Take();

    machine->SetNextState("Move");

    // Idle is left once, and Move, no longer wanted, is never entered.
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Move in Idle", "Idle.post",
                                            "changed Base:Attack in Idle", "Attack.pre"}));
    ExpectStates("Attack", "Idle");
}

TEST_F(StateMachineTest, AFailingPostCallbackLeavesTheStateAndTheMachineUsable) {
    machine->SetNextState("Idle");
    idle.post.action = [] { throw std::runtime_error("post failed"); };

    // The exception reaches the caller, and the state being left stays current because the change
    // had not gone through.
    EXPECT_THROW(machine->SetNextState("Move"), std::runtime_error);
    EXPECT_EQ(machine->GetCurrentState(), "Idle");

    // With the throwing action cleared, the next request must run the full sequence, including
    // Idle.post a second time; nothing of the failed change to Move may linger.
    idle.post.action = nullptr;
    events.Take();
    machine->SetNextState("Attack");
    EXPECT_EQ(events.Take(),
              (Tests::Events{"changed Base:Attack in Idle", "Idle.post", "Attack.pre"}));
    ExpectStates("Attack", "Idle");
}

TEST_F(StateMachineTest, ComponentsRegisteringOneStateRunInRegistrationOrder) {
    Tests::StateProbes second(events, "Move(second)");
    second.AddTo(*machine, "Move");
    machine->SetNextState("Move");
    machine->SetNextState("Idle");

    // The fixture's probe for Move was registered in setup, so it runs ahead of the second one.
    // Leaving uses the same order as entering, not the reverse.
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Move in None", "Move.pre",
                                            "Move(second).pre", "changed Base:Idle in Move",
                                            "Move.post", "Move(second).post", "Idle.pre"}));
}

TEST_F(StateMachineTest, RemovingTakesOneOccurrenceAndKeepsTheState) {
    Tests::Probe enter(events, "Joy.pre");
    Tests::Probe never(events, "never");
    machine->AddStateListeners("Joy", enter.Callback());
    machine->AddStateListeners("Joy", enter.Callback());
    // Removal matches by equality: separate Callback() results of one probe must compare equal.
    // Two additions minus one removal leave a single Joy.pre.
    machine->RemoveStateListeners("Joy", enter.Callback());
    // Removing callbacks that were not registered, or naming a state without listeners, has no
    // effect and must not disturb the remaining one.
    machine->RemoveStateListeners("Joy", never.Callback(), never.Callback(), never.Callback());
    machine->RemoveStateListeners("Unregistered", enter.Callback());

    machine->SetNextState("Joy");
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Joy in None", "Joy.pre"}));

    // Takes away the last callback for Joy. The state can still be entered and left, just without
    // a callback, and adding one later works again.
    machine->RemoveStateListeners("Joy", enter.Callback());
    machine->SetNextState("Idle");
    machine->SetNextState("Joy");
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Idle in Joy", "Idle.pre",
                                            "changed Base:Joy in Idle", "Idle.post"}));

    machine->AddStateListeners("Joy", enter.Callback());
    machine->SetNextState("Idle");
    machine->SetNextState("Joy");
    EXPECT_EQ(events.Take().back(), "Joy.pre");
}

TEST_F(StateMachineTest, ResetIsSilentAndTheNextChangeLeavesNone) {
    Tests::StateProbes none(events, "None");
    // Probes on "None" would reveal a reset that entered it like an ordinary state.
    none.AddTo(*machine, "None");
    machine->SetNextState("Idle");
    machine->SetNextState("Move");
    events.Take();

    // Two changes came before, so both the current and the old state hold real names that the
    // reset has to clear, without raising the event or running Move.post or None.pre.
    machine->ResetStates();
    EXPECT_TRUE(events.Take().empty());
    ExpectStates("None", "None");

    machine->SetNextState("Idle");
    // Leaving "None" does run its callbacks, so the reset state behaves like any registered state
    // from here on.
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Idle in None", "None.post", "Idle.pre"}));
}

TEST_F(StateMachineTest, UpdatesTheCurrentStateEachFrameWhileEnabled) {
    machine->SetNextState("Move");
    events.Take();

    Frames(2);
    EXPECT_EQ(events.Take(), (Tests::Events{"Move.update", "Move.update"}));

    machine->SetNextState("Stun");
    // Stun has no listeners, so neither the direct update nor the frame adds an entry; Move's
    // update must also have stopped.
    machine->UpdateLayer();
    Frame();
    EXPECT_EQ(events.Take(), (Tests::Events{"changed Base:Stun in Move", "Move.post"}));

    machine->SetNextState("Idle");
    events.Take();
    machine->Enabled(false);
    Frame();
    EXPECT_TRUE(events.Take().empty());
    // Disabling stops the updates driven by frames, while a direct call still updates the current
    // state.
    machine->UpdateLayer();
    EXPECT_EQ(events.Take(), (Tests::Events{"Idle.update"}));
}

TEST_F(StateMachineTest, LooksUpTheStateOfAnObject) {
    Platform::SceneObject& bare = Platform::SceneObject::Create("Bare");
    // An object without a machine yields the null state instead of failing.
    EXPECT_EQ(VORKEngine::StateSystem::GetCurrentState(bare), DefaultStates::NULL_);

    machine->SetNextState(DefaultStates::ATTACK);
    // The lookup must still find a disabled machine and report its state.
    machine->Enabled(false);
    EXPECT_EQ(VORKEngine::StateSystem::GetCurrentState(*unit), "Attack");
}

}  // namespace
