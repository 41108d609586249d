/*
 * Checks a state machine split into named layers, where each layer has its own current, next and
 * old state but all share one set of callbacks per state. The fixture registers probes for Walk
 * and Aim and a listener for change requests, and they write to one event log. Tests compare that
 * log as a whole, so the order between requests and callbacks is checked as well as what ran.
 * Calls without a layer name work on the base layer.
 */
#include "framework/behaviour/AggregateStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/behaviour/StateProbes.h"
#include "tests/support/World.h"

using VORKEngine::StateSystem::AggregateStateMachine;

namespace {

class RequestListener {
public:
    explicit RequestListener(Tests::EventLog& log) : log_(log) {}
    void OnChanged(std::string_view layerName, std::string_view state) {
        log_.Add("changed " + std::string(layerName) + ":" + std::string(state));
    }

private:
    Tests::EventLog& log_;
};

class AggregateStateMachineTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        machine = &Platform::SceneObject::Create("Unit").AddComponent<AggregateStateMachine>();
        machine->OnCurrenStateChanged.Add<&RequestListener::OnChanged>(&requests);
        walk.AddTo(*machine, "Walk");
        aim.AddTo(*machine, "Aim");
    }

    AggregateStateMachine* machine = nullptr;
    // Declared before the listener and probes that hold references to it, so it is destroyed after
    // them.
    Tests::EventLog events;
    RequestListener requests{events};
    Tests::StateProbes walk{events, "Walk"};
    Tests::StateProbes aim{events, "Aim"};
};

TEST_F(AggregateStateMachineTest, LayersHoldIndependentStatesOverSharedCallbacks) {
    // A change logs the request, then the post callback of the state left, then the pre callback
    // of the state entered. The first change of a layer leaves "None", so no post runs. The second
    // Aim for Arms logs its request but runs no callbacks, because the layer is already there.
    machine->SetNextState("Legs", "Walk");
    machine->SetNextState("Arms", "Walk");
    machine->SetNextState("Arms", "Aim");
    machine->SetNextState("Arms", "Aim");

    EXPECT_EQ(events.Take(),
              (Tests::Events{"changed Legs:Walk", "Walk.pre", "changed Arms:Walk", "Walk.pre",
                             "changed Arms:Aim", "Walk.post", "Aim.pre", "changed Arms:Aim"}));
    EXPECT_EQ(machine->GetCurrentState("Legs"), "Walk");
    EXPECT_EQ(machine->GetCurrentState("Arms"), "Aim");
    EXPECT_EQ(machine->GetOldState("Arms"), "Walk");
    // The next state is set only while a change is under way and goes back to "None" afterwards.
    EXPECT_EQ(machine->GetNextState("Arms"), "None");
    EXPECT_EQ(machine->GetCurrentState(), "None");

    machine->SetNextState("Aim");
    EXPECT_EQ(machine->GetCurrentState(), "Aim");
    EXPECT_EQ(machine->GetCurrentState(AggregateStateMachine::baseLayer), "Aim");
}

TEST_F(AggregateStateMachineTest, ReadingALayerNeverUsedCreatesNothing) {
    EXPECT_EQ(machine->GetCurrentState("Head"), "None");
    EXPECT_EQ(machine->GetNextState("Head"), "None");
    EXPECT_EQ(machine->GetOldState("Head"), "None");
    // Updating an unknown layer does nothing, while resetting one throws, as the calls below show.
    machine->UpdateLayer("Head");
    machine->UpdateAllLayers();
    EXPECT_TRUE(events.Take().empty());

    try {
        machine->ResetStates("Head");
        FAIL() << "no exception";
    } catch (const Platform::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "The given key 'Head' was not present in the dictionary.");
    }
    EXPECT_THROW(machine->ResetStates(), Platform::KeyNotFoundException);
}

TEST_F(AggregateStateMachineTest, ResetsAreSilent) {
    machine->SetNextState("Legs", "Walk");
    machine->SetNextState("Arms", "Aim");
    machine->SetNextState("Walk");
    events.Take();

    machine->ResetStates("Legs");
    EXPECT_EQ(machine->GetCurrentState("Legs"), "None");
    EXPECT_EQ(machine->GetCurrentState("Arms"), "Aim");
    // Without a name this resets the base layer alone; Arms keeps Aim until ResetAllStates.
    machine->ResetStates();
    EXPECT_EQ(machine->GetCurrentState(), "None");
    machine->ResetAllStates();
    EXPECT_EQ(machine->GetCurrentState("Arms"), "None");
    EXPECT_EQ(machine->GetOldState("Arms"), "None");
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(AggregateStateMachineTest, UpdatesEveryLayerInCreationOrderEachFrame) {
    // Arms is created first although Walk's callbacks were registered before Aim's, so the log
    // shows that layers run in the order they were created.
    machine->SetNextState("Arms", "Aim");
    machine->SetNextState("Legs", "Walk");
    // A layer created during the walk waits for the next one.
    walk.update.action = [&] { machine->SetNextState("Head", "Aim"); };
    events.Take();

    Frame();
    EXPECT_EQ(events.Take(),
              (Tests::Events{"Aim.update", "Walk.update", "changed Head:Aim", "Aim.pre"}));

    // Otherwise the walk would request Aim for Head again and add another "changed" entry.
    walk.update.action = nullptr;
    machine->UpdateAllLayers();
    EXPECT_EQ(events.Take(), (Tests::Events{"Aim.update", "Walk.update", "Aim.update"}));
    machine->UpdateLayer("Legs");
    EXPECT_EQ(events.Take(), (Tests::Events{"Walk.update"}));
}

TEST_F(AggregateStateMachineTest, ChangeFromAPostCallbackRetargetsOnlyItsLayer) {
    machine->SetNextState("Legs", "Walk");
    // Runs while Legs is leaving Walk for Aim. The change of Arms runs in full inside the
    // callback, but the one for Legs only replaces the target: Walk.post does not run again and
    // Aim.pre never runs.
    walk.post.action = [&] {
        machine->SetNextState("Arms", "Walk");
        machine->SetNextState("Legs", "Stand");
    };
    events.Take();

    machine->SetNextState("Legs", "Aim");

    EXPECT_EQ(events.Take(), (Tests::Events{"changed Legs:Aim", "Walk.post", "changed Arms:Walk",
                                            "Walk.pre", "changed Legs:Stand"}));
    EXPECT_EQ(machine->GetCurrentState("Legs"), "Stand");
    EXPECT_EQ(machine->GetCurrentState("Arms"), "Walk");
}

}  // namespace
