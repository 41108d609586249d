#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"

namespace Platform {

// A list of callbacks raised synchronously, in subscription order. The list is immutable and
// replaced on every change, so a dispatch walks the list as it was when it began: changes made
// by a subscriber apply from the next dispatch, and raising costs no allocation.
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
        auto next = std::make_shared<List>();
        next->reserve(Count() + 1);
        if (handlers_ != nullptr) {
            next->assign(handlers_->begin(), handlers_->end());
        }
        next->push_back(handler);
        handlers_ = std::move(next);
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

    void Clear() { handlers_.reset(); }

    bool HasSubscribers() const { return handlers_ != nullptr; }
    size_t Count() const { return handlers_ != nullptr ? handlers_->size() : 0; }

    // A throwing subscriber ends the dispatch; the exception reaches the caller. The snapshot
    // keeps the list alive even if a subscriber destroys this event.
    void Invoke(Args... args) const {
        if (handlers_ == nullptr) {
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

    // An empty event holds no list, so raising it is a single null test.
    void Erase(size_t index) {
        if (handlers_->size() == 1) {
            handlers_.reset();
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(handlers_->size() - 1);
        const auto removed = handlers_->begin() + static_cast<std::ptrdiff_t>(index);
        next->insert(next->end(), handlers_->begin(), removed);
        next->insert(next->end(), removed + 1, handlers_->end());
        handlers_ = std::move(next);
    }

    std::shared_ptr<const List> handlers_;
};

}  // namespace Platform
