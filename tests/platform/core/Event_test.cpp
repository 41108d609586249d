/*
 * Pins down how delegates compare and call, and how an event keeps its subscriber list while it is
 * being raised. Receivers write a tag and the value into a shared log, and the tests compare that
 * log with the exact sequence they expect. The later tests use helper receivers that add, remove,
 * re-raise, destroy or move the event from inside a dispatch. Their common rule is that a dispatch
 * works on the list as it stood when it began, while changes show in dispatches that begin
 * afterwards.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/recording/EventLog.h"

namespace Platform {
namespace {

// Records every call with its receiver's tag, so tests can read order and identity together.
struct Recorder {
    // Borrowed, so the log must outlive the recorder; the tests declare it first for that reason.
    Tests::EventLog* calls;
    std::string tag;

    void OnValue(int value) { calls->Add(tag + std::to_string(value)); }
    // The extra "c" tells the two methods apart in the log: tag "b" with value 1 gives "bc1" here
    // and "b1" from OnValue.
    void OnValueConst(int value) const { calls->Add(tag + "c" + std::to_string(value)); }
    bool IsPositive(int value) const { return value > 0; }
};

// Shared by the whole process, so a test has to make its own call before it reads this.
int lastFreeValue = 0;
void StoreFreeValue(int value) {
    lastFreeValue = value;
}
// Has the same signature as StoreFreeValue, so a comparison of the two can differ by function
// alone.
void OtherFreeFunction(int) {}

using IntEvent = Event<int>;
using Handler = IntEvent::Handler;

TEST(DelegateTest, EqualWhenReceiverAndFunctionMatch) {
    Tests::EventLog calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    const auto aValue = Handler::Bind<&Recorder::OnValue>(&a);

    EXPECT_EQ(aValue, Handler::Bind<&Recorder::OnValue>(&a));
    EXPECT_NE(aValue, Handler::Bind<&Recorder::OnValue>(&b));
    // Same receiver, different method: the receiver's address alone does not make two handlers
    // equal.
    EXPECT_NE(aValue, Handler::Bind<&Recorder::OnValueConst>(&a));
    EXPECT_EQ(Handler::Bind<&StoreFreeValue>(), Handler::Bind<&StoreFreeValue>());
    EXPECT_NE(Handler::Bind<&StoreFreeValue>(), Handler::Bind<&OtherFreeFunction>());
    EXPECT_EQ(Handler(&StoreFreeValue), Handler(&StoreFreeValue));
    EXPECT_NE(Handler(&StoreFreeValue), Handler(&OtherFreeFunction));
    // A run-time pointer and a compile-time binding of the same function are different callbacks.
    EXPECT_NE(Handler(&StoreFreeValue), Handler::Bind<&StoreFreeValue>());
}

TEST(DelegateTest, CallsConstMembersFreeFunctionsLambdasAndReturnsValues) {
    Tests::EventLog calls;
    const Recorder constant{&calls, "k"};
    Handler::Bind<&Recorder::OnValueConst> (&constant)(4);
    EXPECT_EQ(calls.Entries(), std::vector<std::string>{"kc4"});

    // Bound through a const or a mutable pointer, it is the same callback.
    Recorder mutableRecorder{&calls, "m"};
    const Recorder* constView = &mutableRecorder;
    EXPECT_EQ(Handler::Bind<&Recorder::OnValueConst>(&mutableRecorder),
              Handler::Bind<&Recorder::OnValueConst>(constView));

    Handler::Bind<&StoreFreeValue>()(7);
    EXPECT_EQ(lastFreeValue, 7);
    // A lambda without captures converts to a plain function pointer, so the handler has no
    // receiver to keep alive. The call stores 5 * 2 = 10.
    Handler([](int value) { lastFreeValue = value * 2; })(5);
    EXPECT_EQ(lastFreeValue, 10);

    const auto isPositive = Delegate<bool(int)>::Bind<&Recorder::IsPositive>(&constant);
    EXPECT_TRUE(isPositive(3));
    EXPECT_FALSE(isPositive(-3));
}

TEST(DelegateTest, RejectsNullTargets) {
    Recorder* none = nullptr;
    EXPECT_THROW(Handler::Bind<&Recorder::OnValue>(none), ArgumentNullException);
    EXPECT_THROW(Handler(static_cast<Handler::FunctionPointer>(nullptr)), ArgumentNullException);
    IntEvent event;
    // A default-constructed handler is allowed to exist, but adding it throws and leaves the list
    // empty.
    EXPECT_THROW(event.Add(Handler()), ArgumentNullException);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, CallsSubscribersInOrderAndOnlyWhenSubscribed) {
    Tests::EventLog calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    IntEvent event;
    // Raising an event with no subscribers is a harmless no-op, so callers need no check
    // beforehand.
    event.Invoke(0);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(event.Count(), 0u);

    event.Add<&Recorder::OnValue>(&b);
    event += Handler::Bind<&Recorder::OnValue>(&a);
    event.Add<&Recorder::OnValueConst>(&b);
    event.Invoke(1);

    EXPECT_TRUE(event.HasSubscribers());
    EXPECT_EQ(event.Count(), 3u);
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"b1", "a1", "bc1"}));

    event.Clear();
    event.Invoke(2);
    EXPECT_FALSE(event.HasSubscribers());
    // Still the three entries from the first dispatch, so the raise after Clear reached nobody.
    EXPECT_EQ(calls.Entries().size(), 3u);
}

TEST(EventTest, PassesReferencesAsDeclared) {
    // Static storage lets the lambda below write to it without a capture, which would stop it
    // converting to a function pointer.
    static const std::string* seen = nullptr;
    Event<const std::string&, std::string&> event;
    event.Add(Delegate<void(const std::string&, std::string&)>(
        [](const std::string& from, std::string& to) {
            seen = &from;
            to = from + "!";
        }));
    const std::string input = "in";
    std::string output;

    event.Invoke(input, output);

    // Comparing addresses, not text, shows that the subscriber received the caller's own string
    // and not a copy.
    EXPECT_EQ(seen, &input);
    EXPECT_EQ(output, "in!");
}

TEST(EventTest, AddedTwiceRunsTwiceAndRemoveTakesOneAtATime) {
    Tests::EventLog calls;
    Recorder a{&calls, "a"};
    IntEvent event;
    const auto handler = Handler::Bind<&Recorder::OnValue>(&a);
    event += handler;
    event += handler;
    event.Invoke(1);
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"a1", "a1"}));

    event -= handler;
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(event.Remove<&Recorder::OnValue>(&a));
    EXPECT_FALSE(event.HasSubscribers());
    // Nothing is left to remove by now, and both removal calls report that by returning false
    // rather than throwing.
    EXPECT_FALSE(event.Remove(handler));
    EXPECT_FALSE(event.RemoveFirst(handler));
}

TEST(EventTest, RemovePicksLatestOccurrenceAndRemoveFirstTheEarliest) {
    Tests::EventLog calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    const auto aValue = Handler::Bind<&Recorder::OnValue>(&a);
    const auto bValue = Handler::Bind<&Recorder::OnValue>(&b);

    // Starting from a, b, a, Remove drops the last a and leaves a, b, giving "a1", "b1".
    // RemoveFirst drops the leading a and leaves b, a, giving "b1", "a1".
    struct Case {
        bool first;
        std::vector<std::string> expected;
    };
    // Subscribed as a, b, a: which a goes shows in where it still runs relative to b.
    for (const Case& c : {Case{false, {"a1", "b1"}}, Case{true, {"b1", "a1"}}}) {
        calls.Clear();
        IntEvent event;
        event += aValue;
        event += bValue;
        event += aValue;
        EXPECT_TRUE(c.first ? event.RemoveFirst(aValue) : event.Remove(aValue));
        // A handler that was never added yields false and leaves the other entries as they were.
        EXPECT_FALSE(c.first ? event.RemoveFirst(Handler(&StoreFreeValue))
                             : event.Remove(Handler(&StoreFreeValue)));
        event.Invoke(1);
        EXPECT_EQ(calls.Entries(), c.expected) << (c.first ? "RemoveFirst" : "Remove");
    }
}

// Changes the event it listens to while being raised.
struct Mutator {
    IntEvent* event;
    Tests::EventLog* calls;
    Recorder* late;
    // How late was subscribed, when by a subscription.
    IntEvent::Subscription* lateSubscription = nullptr;

    void AddLate(int value) {
        calls->Add("add" + std::to_string(value));
        event->Add<&Recorder::OnValue>(late);
    }
    void RemoveLate(int value) {
        calls->Add("remove" + std::to_string(value));
        event->Remove<&Recorder::OnValue>(late);
    }
    void ReraiseOnce(int value) {
        calls->Add("outer" + std::to_string(value));
        // The guard ends the recursion: value 1 raises the event again with 2, and 2 goes no
        // deeper.
        if (value == 1) {
            event->Invoke(2);
        }
    }
    void RemoveLateThenReraiseOnce(int value) {
        calls->Add("act" + std::to_string(value));
        if (value == 1) {
            // Both ways of removing take the same path from here, so one expected log serves for
            // either.
            if (lateSubscription != nullptr) {
                event->Remove(*lateSubscription);
            } else {
                event->Remove<&Recorder::OnValue>(late);
            }
            // Must come after the removal, so that the nested dispatch begins with late already
            // off the list.
            event->Invoke(2);
        }
    }
};

TEST(EventTest, DispatchUsesTheListAsItWasWhenItBegan) {
    Tests::EventLog calls;
    Recorder late{&calls, "late"};
    IntEvent event;
    Mutator mutator{&event, &calls, &late};

    event.Add<&Mutator::AddLate>(&mutator);
    event.Invoke(1);
    // The recorder added during the raise is subscribed by now but was not called, since it was
    // not on the list when the dispatch began.
    EXPECT_EQ(calls.Entries(), std::vector<std::string>{"add1"});

    event.Clear();
    calls.Clear();
    event.Add<&Mutator::RemoveLate>(&mutator);
    event.Add<&Recorder::OnValue>(&late);
    event.Invoke(1);
    event.Invoke(2);
    // In the first raise late still runs after being removed, because that dispatch had already
    // begun. The second raise starts without it and logs just "remove2".
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"remove1", "late1", "remove2"}));
}

TEST(EventTest, NestedInvokeOfTheSameEventRunsAFullDispatch) {
    Tests::EventLog calls;
    Recorder after{&calls, "after"};
    IntEvent event;
    Mutator mutator{&event, &calls, &after};
    event.Add<&Mutator::ReraiseOnce>(&mutator);
    event.Add<&Recorder::OnValue>(&after);

    event.Invoke(1);

    // The nested raise completes in the middle of the outer one: "outer1" triggers "outer2" and
    // "after2", and then the outer dispatch resumes with "after1".
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"outer1", "outer2", "after2", "after1"}));
}

TEST(EventTest, ARemovalCountsForDispatchesThatBeginAfterItOnly) {
    // Removed by identity, or through its subscription as a timer leaves.
    for (bool bySubscription : {false, true}) {
        SCOPED_TRACE(bySubscription ? "subscription" : "handler");
        Tests::EventLog calls;
        Recorder removed{&calls, "removed"};
        IntEvent event;
        IntEvent::Subscription subscription;
        // The mutator keeps the subscription's address, so it can be handed over before the Add
        // below fills it in.
        Mutator mutator{&event, &calls, &removed, bySubscription ? &subscription : nullptr};
        event.Add<&Mutator::RemoveLateThenReraiseOnce>(&mutator);
        event.Add(Handler::Bind<&Recorder::OnValue>(&removed), subscription);

        event.Invoke(1);

        // The nested dispatch began after the removal; the outer one still had it on its list.
        EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"act1", "act2", "removed1"}));
        EXPECT_EQ(event.Count(), 1u);
        // The entry is already gone whichever way it was removed, so its subscription has nothing
        // left to take out.
        EXPECT_FALSE(event.Remove(subscription));
    }
}

TEST(EventTest, ASubscriptionRemovesExactlyTheEntryItMade) {
    Tests::EventLog calls;
    Recorder a{&calls, "a"};
    Recorder b{&calls, "b"};
    const auto aValue = Handler::Bind<&Recorder::OnValue>(&a);
    IntEvent event;
    IntEvent::Subscription first;
    IntEvent::Subscription second;
    // Others ahead of both entries come and go, often enough to sweep the list and move them.
    std::vector<Recorder> others(8, Recorder{&calls, "x"});
    // Iterates by reference because the event stores the receiver's address; a copy would bind the
    // loop variable, and the removals below would not match. The vector is not resized meanwhile,
    // so the addresses hold.
    for (Recorder& other : others) {
        event.Add<&Recorder::OnValue>(&other);
    }
    event.Add(aValue, first);
    event.Add<&Recorder::OnValue>(&b);
    event.Add(aValue, second);
    for (Recorder& other : others) {
        EXPECT_TRUE(event.Remove<&Recorder::OnValue>(&other));
    }

    // The same handler twice: the subscription picks its own occurrence, here the earlier one.
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    event.Invoke(1);
    // The list was a, b, a. Dropping the first entry leaves b, a, whereas dropping the second
    // would have logged "a1", "b1".
    EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"b1", "a1"}));

    // Removed by identity, the entry is gone for its subscription too; a fresh Add reuses it.
    EXPECT_TRUE(event.Remove(aValue));
    EXPECT_FALSE(event.Remove(second));
    event.Add(aValue, second);
    // A subscription tracks one live entry at a time, so reusing it while its entry is still
    // listed throws.
    EXPECT_THROW(event.Add(aValue, second), InvalidOperationException);
    // Clear ends the entries' subscriptions as well, so the removal that follows returns false.
    event.Clear();
    EXPECT_FALSE(event.Remove(second));
}

// Destroys or moves away the event it listens to while it is being raised.
struct EventOwner {
    explicit EventOwner(Tests::EventLog& calls) : calls(&calls) {}

    Tests::EventLog* calls;
    // Held by pointer so that a subscriber can delete the event in the middle of its own dispatch.
    std::unique_ptr<IntEvent> event = std::make_unique<IntEvent>();
    IntEvent movedTo;

    void Destroy(int value) {
        calls->Add("destroy" + std::to_string(value));
        event.reset();
    }
    void MoveAway(int value) {
        calls->Add("move" + std::to_string(value));
        // Unlike Destroy, this leaves the source event object in existence; just its contents go
        // to movedTo.
        movedTo = std::move(*event);
    }
};

TEST(EventTest, ADispatchFinishesOnItsListWhenASubscriberDestroysOrMovesTheEvent) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "moved");
        Tests::EventLog calls;
        Recorder after{&calls, "after"};
        Recorder late{&calls, "late"};
        // Takes the owner by reference because the event keeps its address, which must stay valid
        // until the raise is over.
        auto subscribe = [destroy](EventOwner& owner) {
            if (destroy) {
                owner.event->Add<&EventOwner::Destroy>(&owner);
            } else {
                owner.event->Add<&EventOwner::MoveAway>(&owner);
            }
        };
        // Alone, the subscriber is called without any record of the dispatch.
        EventOwner lone(calls);
        subscribe(lone);
        lone.event->Invoke(0);
        EventOwner owner(calls);
        subscribe(owner);
        owner.event->Add<&Recorder::OnValue>(&after);

        owner.event->Invoke(1);

        const std::string act = destroy ? "destroy" : "move";
        // The "after1" entry is the point: the second subscriber still runs although the first has
        // just destroyed or moved the event.
        EXPECT_EQ(calls.Entries(), (std::vector<std::string>{act + "0", act + "1", "after1"}));
        if (!destroy) {
            // The moved event carries on with the same subscribers.
            calls.Clear();
            // Left subscribed, MoveAway would run again, log "move2" and assign to movedTo in the
            // middle of its own dispatch.
            owner.movedTo.Remove<&EventOwner::MoveAway>(&owner);
            owner.movedTo.Add<&Recorder::OnValue>(&late);
            owner.movedTo.Invoke(2);
            EXPECT_EQ(calls.Entries(), (std::vector<std::string>{"after2", "late2"}));
        }
    }
}

TEST(EventTest, ThrowingSubscriberStopsTheDispatchAndReachesTheCaller) {
    Tests::EventLog calls;
    Recorder before{&calls, "before"};
    Recorder after{&calls, "after"};
    IntEvent event;
    event.Add<&Recorder::OnValue>(&before);
    event += Handler([](int) { throw std::runtime_error("subscriber failed"); });
    event.Add<&Recorder::OnValue>(&after);

    // The exception passes through Invoke unchanged, and subscribers behind the throwing one are
    // not called.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(calls.Entries(), std::vector<std::string>{"before1"});
    // A throw unsubscribes nobody, so the failing handler is still on the list for the next raise.
    EXPECT_EQ(event.Count(), 3u);
}

}  // namespace
}  // namespace Platform
