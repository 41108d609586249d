#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Sits on a model object and receives the events its animation clips fire (they call CallEvent
// with the event's name), relaying each to the listeners of that name. Names nobody listens to
// are dropped.
class AnimationEventTranslator : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(AnimationEventTranslator, ::Platform::SceneComponent)

    using AnimationEventHandler = Platform::Delegate<void()>;

    // While false, events are swallowed.
    bool enable = true;

    // Raised first for every event, then the listeners of its name run.
    Platform::Event<const std::string&> OnEventCalled;

    void CallEvent(const std::string& eventName);

    // A listener added twice runs twice.
    void AddListener(const std::string& eventName, const AnimationEventHandler& listener);
    // Removes the earliest occurrence, if any.
    void RemoveListener(const std::string& animationname, const AnimationEventHandler& listener);

private:
    std::unordered_map<std::string, Platform::Event<>> listeners;
};

}  // namespace VORKEngine
