/*
 * Adds frame time to a counter while a state machine is in its running state, and turns broadcast
 * messages into state changes and lap records. Awake ties the instance to the shared event, and
 * Update drives the state machine, whose callback does the counting.
 */
#include "framework/core/Stopwatch.h"

#include <memory>

#include "framework/containers/KeyValueNamesAttribute.h"
#include "platform/scene/Time.h"

namespace VORKEngine::Utils {
namespace {

// True when the two share a bit: Run with Record is 1 | 4 = 5, and 5 & 2 = 0, so Pause is not set.
bool Has(Stopwatch::Action actions, Stopwatch::Action flag) {
    return (static_cast<int>(actions) & static_cast<int>(flag)) != 0;
}

}  // namespace

void Stopwatch::Describe(Platform::TypeBuilder<Stopwatch>& t) {
    t.Name("VORKEngine.Utils.Stopwatch")
        .Field<&Stopwatch::reactions>("reactions", Platform::Visibility::Public,
                                      std::make_shared<const KeyValueNamesAttribute>(
                                          "Object", "Listeners", "Message", "Actions"));
}

void DescribeEnum(Platform::EnumBuilder<Stopwatch::Action>& t) {
    t.Name("VORKEngine.Utils.Stopwatch.Action")
        .Flags()
        .Value("Run", Stopwatch::Action::Run)
        .Value("Pause", Stopwatch::Action::Pause)
        .Value("Record", Stopwatch::Action::Record);
}

void Stopwatch::Call(Platform::SceneObject* sender, const std::string& message) {
    OnCalled.Invoke(sender, message);
}

void Stopwatch::Run() {
    stateMachine.SetNextState(State::Runned);
}

void Stopwatch::Pause() {
    stateMachine.SetNextState(State::Paused);
}

void Stopwatch::Restart() {
    stateMachine.SetNextState(State::Stoped);
    records.clear();
    seconds = 0.0;
}

void Stopwatch::Record() {
    // The state is not consulted, so a lap can also be taken while paused, and repeating it then
    // appends the same value again.
    records.push_back(seconds);
}

void Stopwatch::Awake() {
    stateMachine.AddStateListeners(State::Runned, {},
                                   StateSystem::StateCallback::Bind<&Stopwatch::Accumulate>(this));
    OnCalled.Add<&Stopwatch::React>(this);
}

// Time accumulates only while the current state is Runned, through its update callback.
void Stopwatch::Update() {
    stateMachine.Update();
}

void Stopwatch::OnDestroy() {
    // The event is static and outlives this component; a handler left bound to it would be called
    // on a destroyed object.
    OnCalled.Remove<&Stopwatch::React>(this);
}

void Stopwatch::Accumulate() {
    seconds += Platform::Time::DeltaTime();
}

void Stopwatch::React(Platform::SceneObject* sender, const std::string& message) {
    const Platform::Ref<Platform::SceneObject> key(sender);
    if (!reactions.ContainsKey(key)) {
        return;
    }
    const SerializableDictionary<std::string, Action>& messages = reactions[key];
    if (!messages.ContainsKey(message)) {
        return;
    }
    const Action actions = messages[message];
    // Separate tests, not a chain, so combined flags all apply: with 3, Run requests Runned and
    // Pause then requests Paused.
    if (Has(actions, Action::Run)) {
        Run();
    }
    if (Has(actions, Action::Pause)) {
        Pause();
    }
    if (Has(actions, Action::Record)) {
        Record();
    }
}

}  // namespace VORKEngine::Utils
