#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace VORKEngine {

// An event whose listeners subscribe under a key (a stat name, an animation event name, an
// object) and hear only the invocations made with that key. SortedEvent<Trg> calls its
// listeners with the key; SortedEvent<Trg, Arg> with the key and an argument. Keys compare by
// the key type's equality: text by value, Ref<SceneObject> by the object it names.
template <class Trg, class... Arg>
requires(sizeof...(Arg) <= 1) class SortedEvent {
public:
    using SortedEventHandler = Platform::Delegate<void(const Trg&, Arg...)>;

    SortedEvent() = default;
    // Listeners are bound to one owner's event.
    SortedEvent(const SortedEvent&) = delete;
    SortedEvent& operator=(const SortedEvent&) = delete;

    // A listener added twice is called twice.
    void AddListener(const Trg& trigger, const SortedEventHandler& listener) {
        listeners_[trigger].Add(listener);
    }

    // Removes the most recent occurrence. A key left without listeners is forgotten, so keys
    // that come and go (objects) do not pile up.
    void RemoveListener(const Trg& trigger, const SortedEventHandler& listener) {
        const auto found = listeners_.find(trigger);
        if (found == listeners_.end()) {
            return;
        }
        found->second.Remove(listener);
        if (!found->second.HasSubscribers()) {
            listeners_.erase(found);
        }
    }

    int32_t GetListenersCount(const Trg& trigger) const {
        const auto found = listeners_.find(trigger);
        return found != listeners_.end() ? static_cast<int32_t>(found->second.Count()) : 0;
    }

    // Calls the key's listeners in the order they were added, on the list as it was when the
    // call began. A throwing listener stops the rest and the error reaches the caller.
    void Invoke(const Trg& trigger, Arg... arg) const {
        const auto found = listeners_.find(trigger);
        if (found != listeners_.end()) {
            found->second.Invoke(trigger, arg...);
        }
    }

private:
    std::unordered_map<Trg, Platform::Event<const Trg&, Arg...>> listeners_;
};

}  // namespace VORKEngine
