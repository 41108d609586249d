/*
 * Dispatches a named event in two stages: to the subscribers of the general event, then to the
 * callbacks registered under exactly that name.
 */
#include "framework/presentation/AnimationEventTranslator.h"

namespace VORKEngine {

void AnimationEventTranslator::Describe(Platform::TypeBuilder<AnimationEventTranslator>& t) {
    t.Name("VORKEngine.AnimationEventTranslator")
        .Field<&AnimationEventTranslator::enable>("enable")
        .Method<&AnimationEventTranslator::CallEvent>("CallEvent");
}

void AnimationEventTranslator::CallEvent(const std::string& eventName) {
    if (!enable) {
        return;
    }
    OnEventCalled.Invoke(eventName);
    // Looked up after the general event, so a name first registered by one of its handlers is
    // already found. Using find keeps unheard names from adding empty entries.
    const auto found = listeners.find(eventName);
    if (found != listeners.end()) {
        found->second.Invoke();
    }
}

void AnimationEventTranslator::AddListener(const std::string& eventName,
                                           const AnimationEventHandler& listener) {
    // An empty callback would only be skipped when the event comes; it is not kept at all.
    if (!listener) {
        return;
    }
    // The first listener of a name creates its entry here.
    listeners[eventName].Add(listener);
}

void AnimationEventTranslator::RemoveListener(const std::string& animationname,
                                              const AnimationEventHandler& listener) {
    const auto found = listeners.find(animationname);
    if (found != listeners.end()) {
        // The entry stays in the table even when its last listener goes.
        found->second.RemoveFirst(listener);
    }
}

}  // namespace VORKEngine
