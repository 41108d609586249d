#pragma once

#include <string>
#include <vector>

#include "framework/behaviour/LocalStateMachine.h"
#include "framework/containers/SerializableDictionary.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Rgba.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::Utils {

// Measures scaled time while running and records lap values. Driven by messages: Call(sender,
// message) reaches every live stopwatch, and each applies the actions its authored reactions
// name for that sender and message.
class Stopwatch : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Stopwatch, ::Platform::SceneComponent)

    enum class State { Stoped = 0, Runned = 1, Paused = 2 };
    // Flags: a reaction may run, pause and record at once, applied in that order.
    enum class Action { Run = 1, Pause = 2, Record = 4 };

    using OnCalledHandle =
        Platform::Delegate<void(Platform::SceneObject* sender, const std::string& message)>;

    // The tints that mark a stopwatch's state where it is shown.
    static constexpr Platform::Rgba stopedCoolor = Platform::Rgba::Red();
    static constexpr Platform::Rgba runnedColor = Platform::Rgba::Green();
    static constexpr Platform::Rgba pausedColor = Platform::Rgba::Yellow();

    // Every live stopwatch hears it.
    inline static Platform::Event<Platform::SceneObject*, const std::string&> OnCalled;

    static void Call(Platform::SceneObject* sender, const std::string& message);

    void Run();
    void Pause();
    // Back to Stoped with no records and no time.
    void Restart();
    // Appends the current time to the records.
    void Record();
    State GetState() const { return stateMachine.CurrentState(); }

    // Recorded lap values, in seconds.
    std::vector<double> records;
    // The measured time, in seconds.
    double seconds = 0.0;
    // Per sender, the actions each of its messages triggers.
    SerializableDictionary<Platform::Ref<Platform::SceneObject>,
                           SerializableDictionary<std::string, Action>>
        reactions;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Accumulate();
    void React(Platform::SceneObject* sender, const std::string& message);

    LocalStateMachine<State> stateMachine;
};

VORK_REFLECT_ENUM(Stopwatch::Action)

}  // namespace VORKEngine::Utils
