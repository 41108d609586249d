#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Delegate.h"
#include "tests/support/recording/EventLog.h"

namespace Tests {

// A callback that notes each call as one entry of a log, made from the call's arguments, and
// then runs its action, if any. Each note is its own receiver, so notes compare by identity like
// the callbacks of distinct listeners; the caller subscribes and unsubscribes Callback().
template <class... Args>
class EventNote {
public:
    using Format = std::function<std::string(Args...)>;

    EventNote(EventLog& log, Format format) : log_(log), format_(std::move(format)) {}
    // The same entry for every call.
    EventNote(EventLog& log, std::string entry)
        : EventNote(log, [entry = std::move(entry)](Args...) { return entry; }) {}
    EventNote(const EventNote&) = delete;
    EventNote& operator=(const EventNote&) = delete;

    Platform::Delegate<void(Args...)> Callback() {
        return Platform::Delegate<void(Args...)>::template Bind<&EventNote::Hear>(this);
    }

    std::function<void(Args...)> action;

private:
    void Hear(Args... args) {
        log_.Add(format_(args...));
        if (action) {
            action(args...);
        }
    }

    EventLog& log_;
    Format format_;
};

}  // namespace Tests
