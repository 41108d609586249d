#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"

namespace Platform {

// A list of callbacks raised synchronously, in subscription order. A dispatch walks the list as
// it was when the dispatch began: changes made by a subscriber apply from the next dispatch.
// Raising allocates nothing, and neither does subscribing when no dispatch is running and the
// list has room.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    // Subscribers are bound to one owner's event; a copy would raise them from a second one.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Adding the same handler twice makes it run twice.
    void Add(const Handler& handler) {
        if (!handler) {
            throw ArgumentNullException("handler");
        }
        List& list = Writable();
        list.push_back(handler);
    }

    template <auto F, class R>
    void Add(R* receiver) {
        Add(Handler::template Bind<F>(receiver));
    }

    // Removes the most recently added occurrence; false when the handler is not subscribed.
    bool Remove(const Handler& handler) {
        if (handlers_ == nullptr) {
            return false;
        }
        auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend()) {
            return false;
        }
        Erase(static_cast<size_t>(handlers_->rend() - found) - 1);
        return true;
    }

    template <auto F, class R>
    bool Remove(R* receiver) {
        return Remove(Handler::template Bind<F>(receiver));
    }

    // Removes the earliest occurrence; false when the handler is not subscribed.
    bool RemoveFirst(const Handler& handler) {
        if (handlers_ == nullptr) {
            return false;
        }
        auto found = std::find(handlers_->begin(), handlers_->end(), handler);
        if (found == handlers_->end()) {
            return false;
        }
        Erase(static_cast<size_t>(found - handlers_->begin()));
        return true;
    }

    void Clear() {
        if (handlers_ != nullptr) {
            Writable().clear();
        }
    }

    bool HasSubscribers() const { return handlers_ != nullptr && !handlers_->empty(); }
    size_t Count() const { return handlers_ != nullptr ? handlers_->size() : 0; }

    // A throwing subscriber ends the dispatch; the exception reaches the caller. The snapshot
    // keeps the list alive even if a subscriber destroys this event.
    void Invoke(Args... args) const {
        if (!HasSubscribers()) {
            return;
        }
        const std::shared_ptr<const List> snapshot = handlers_;
        for (const Handler& handler : *snapshot) {
            handler(args...);
        }
    }

    Event& operator+=(const Handler& handler) {
        Add(handler);
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    using List = std::vector<Handler>;

    // The list is changed in place unless a dispatch holds it; then the change goes to a copy,
    // so the running dispatch keeps its snapshot. The copy is made into a spare list whose
    // storage is reused once no dispatch holds it, and a list emptied in place keeps its
    // storage, so subscribers that leave and come back every frame (restarting timers) cost no
    // allocation in steady state.
    List& Writable() {
        if (handlers_ == nullptr) {
            handlers_ = std::make_shared<List>();
        } else if (handlers_.use_count() > 1) {
            if (spare_ == nullptr || spare_.use_count() > 1) {
                spare_ = std::make_shared<List>();
            }
            *spare_ = *handlers_;
            std::swap(handlers_, spare_);
        }
        return *handlers_;
    }

    void Erase(size_t index) {
        List& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::shared_ptr<List> handlers_;
    std::shared_ptr<List> spare_;
};

}  // namespace Platform
