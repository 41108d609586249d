#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Errors.h"

namespace Platform {

// A list of callbacks raised synchronously, in subscription order. A dispatch walks the list as
// it was when the dispatch began: changes made by a subscriber apply from the next dispatch.
// Raising allocates nothing (but the record of the list that a subscriber destroying the event
// leaves to the dispatches under way), and neither does subscribing when the list has room.
//
// The list is never copied for a dispatch. A subscriber added during one goes to the end, past
// the part the dispatch walks; one removed is only marked with the time of its removal, so the
// dispatches already running still call it, and the marked entries are swept out once no
// dispatch runs and they make up a quarter of the list. Adding and removing thus cost constant
// time (amortised over the sweeps), apart from the search Remove(handler) makes for its
// handler; Remove(subscription) makes none.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    // Where one subscription made with Add(handler, subscription) sits in the list, so that
    // Remove(subscription) needs no search. The list keeps it up to date, so it stays where it
    // was made: it can be neither copied nor moved.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        friend class Event;
        size_t index_ = kNone;
    };

    Event() = default;
    ~Event() {
        if (running_ != nullptr) {
            HandOverToDispatches();
        }
    }
    // Subscribers are bound to one owner's event; a copy would raise them from a second one.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept
        : entries_(std::move(other.entries_)),
          running_(std::exchange(other.running_, nullptr)),
          clock_(other.clock_),
          removed_(std::exchange(other.removed_, 0)) {
        FollowToHere();
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            if (running_ != nullptr) {
                HandOverToDispatches();
            }
            entries_ = std::move(other.entries_);
            running_ = std::exchange(other.running_, nullptr);
            clock_ = other.clock_;
            removed_ = std::exchange(other.removed_, 0);
            FollowToHere();
        }
        return *this;
    }

    // Adding the same handler twice makes it run twice.
    void Add(const Handler& handler) { Append(handler, nullptr); }

    template <auto F, class R>
    void Add(R* receiver) {
        Add(Handler::template Bind<F>(receiver));
    }

    // As Add(handler), and `subscription` tells where it went. One subscription names one
    // entry at a time: InvalidOperationException when it is still subscribed here.
    void Add(const Handler& handler, Subscription& subscription) {
        if (Holds(subscription)) {
            throw InvalidOperationException("The subscription is already subscribed");
        }
        Append(handler, &subscription);
        subscription.index_ = entries_.size() - 1;
    }

    // Removes the most recently added occurrence; false when the handler is not subscribed.
    bool Remove(const Handler& handler) {
        for (size_t i = entries_.size(); i-- > 0;) {
            if (IsSubscribed(entries_[i], handler)) {
                Drop(i);
                return true;
            }
        }
        return false;
    }

    template <auto F, class R>
    bool Remove(R* receiver) {
        return Remove(Handler::template Bind<F>(receiver));
    }

    // Removes what `subscription` names; false when it names nothing subscribed here.
    bool Remove(Subscription& subscription) {
        if (!Holds(subscription)) {
            return false;
        }
        Drop(subscription.index_);
        return true;
    }

    // Removes the earliest occurrence; false when the handler is not subscribed.
    bool RemoveFirst(const Handler& handler) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (IsSubscribed(entries_[i], handler)) {
                Drop(i);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removedAt == kSubscribed) {
                Mark(i);
            }
        }
        if (running_ == nullptr) {
            Sweep();
        }
    }

    bool HasSubscribers() const { return entries_.size() > removed_; }
    size_t Count() const { return entries_.size() - removed_; }

    // A throwing subscriber ends the dispatch; the exception reaches the caller. A subscriber
    // may destroy this event: the dispatches under way then finish on its list.
    void Invoke(Args... args) const {
        const Entry* first = entries_.data();
        const Entry* last = std::to_address(entries_.end());
        // A lone subscriber needs no record of the dispatch: nothing of the list is read after
        // its call, whatever the call does to the list.
        if (last == first + 1 && removed_ == 0) {
            first->handler(args...);
            return;
        }
        if (static_cast<size_t>(last - first) != removed_) {
            InvokeAll(args...);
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
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();
    static constexpr uint64_t kSubscribed = std::numeric_limits<uint64_t>::max();

    struct Entry {
        Handler handler;
        // Kept pointing at this entry while it moves; none without one.
        Subscription* subscription;
        // The clock when it was removed: the dispatches that began at or before then still
        // call it. kSubscribed while it is subscribed.
        uint64_t removedAt;
    };
    using List = std::vector<Entry>;

    // One dispatch under way, innermost first. Lives on the stack of Invoke.
    struct Dispatch {
        explicit Dispatch(const Event& raised)
            : event(&raised), data(raised.entries_.data()), outer(raised.running_) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// The dispatch unlinks itself when it ends, unless the event is gone by then.
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
            raised.running_ = this;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        }
        ~Dispatch() {
            if (event != nullptr && (outer != nullptr || event->removed_ == 0)) {
                event->running_ = outer;
                return;
            }
            End();
        }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

        // The entry `offset` bytes into the list: a walk by byte offsets finds each entry with
        // one addition to the storage, which it must read anew for every call.
        const Entry& At(size_t offset) const {
            return *reinterpret_cast<const Entry*>(reinterpret_cast<const char*>(data) + offset);
        }

        // The outermost dispatch sweeps the list, or frees it when the event is gone.
        [[gnu::noinline]] void End() {
            if (event != nullptr) {
                event->running_ = outer;
                event->Sweep();
            }
            delete orphaned;
        }

        // None once the event is gone.
        const Event* event;
        // The storage of the list walked; whatever moves it points every dispatch at its new
        // place.
        const Entry* data;
        Dispatch* outer;
        // The outermost dispatch owns the list of an event destroyed under it.
        List* orphaned = nullptr;
    };

    // Out of line, so that the inline tests above, and a lone call, need no registers saved.
    [[gnu::noinline]] void InvokeAll(Args... args) const {
        const size_t entries = entries_.size();
        const uint64_t start = ++clock_;
        // The list's storage is read anew for each call: a subscriber may have moved it. Calls
        // are made in place, since a delegate hands its target to the call by value.
        Dispatch dispatch(*this);
        const size_t bytes = entries * sizeof(Entry);
        if (removed_ == 0) {
            // None removed before now: all are called, those removed during the dispatch too.
            for (size_t offset = 0; offset != bytes; offset += sizeof(Entry)) {
                dispatch.At(offset).handler(args...);
            }
            return;
        }
        // Entries removed before now are skipped.
        for (size_t offset = 0; offset != bytes; offset += sizeof(Entry)) {
            const Entry& entry = dispatch.At(offset);
            if (entry.removedAt >= start) {
                entry.handler(args...);
            }
        }
    }

    static bool IsSubscribed(const Entry& entry, const Handler& handler) {
        return entry.removedAt == kSubscribed && entry.handler == handler;
    }

    bool Holds(const Subscription& subscription) const {
        return subscription.index_ < entries_.size() &&
               entries_[subscription.index_].subscription == &subscription;
    }

    void Append(const Handler& handler, Subscription* subscription) {
        if (!handler) {
            throw ArgumentNullException("handler");
        }
        const Entry* storage = entries_.data();
        entries_.push_back({handler, subscription, kSubscribed});
        if (running_ != nullptr && entries_.data() != storage) {
            FollowToHere();
        }
    }

    void Drop(size_t index) {
        Mark(index);
        if (running_ == nullptr) {
            Sweep();
        }
    }

    void Mark(size_t index) {
        Entry& entry = entries_[index];
        entry.removedAt = clock_;
        if (entry.subscription != nullptr) {
            entry.subscription->index_ = kNone;
            entry.subscription = nullptr;
        }
        ++removed_;
    }

    // Only between dispatches, so no dispatch loses its place.
    void Sweep() const {
        if (removed_ * 4 < entries_.size()) {
            return;
        }
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            if (entry.removedAt != kSubscribed) {
                continue;
            }
            if (kept != i) {
                entries_[kept] = entry;
                if (entry.subscription != nullptr) {
                    entry.subscription->index_ = kept;
                }
            }
            ++kept;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        removed_ = 0;
    }

    // The event is going while dispatches walk its list: they keep the list and finish on it.
    void HandOverToDispatches() {
        List* list = new List(std::move(entries_));
        Dispatch* outermost = running_;
        for (Dispatch* dispatch = running_; dispatch != nullptr; dispatch = dispatch->outer) {
            dispatch->event = nullptr;
            dispatch->data = list->data();
            outermost = dispatch;
        }
        outermost->orphaned = list;
        running_ = nullptr;
    }

    // After a move of this event or of its list's storage, the dispatches under way walk the
    // list in its new place.
    void FollowToHere() {
        for (Dispatch* dispatch = running_; dispatch != nullptr; dispatch = dispatch->outer) {
            dispatch->event = this;
            dispatch->data = entries_.data();
        }
    }

    // Changed by dispatches and sweeps, which leave the subscribers as they are.
    mutable List entries_;
    mutable Dispatch* running_ = nullptr;
    mutable uint64_t clock_ = 0;
    mutable size_t removed_ = 0;
};

}  // namespace Platform
