/*
 * Tests SortedEvent, which keeps listeners per key and calls those of the invoked key in the order
 * they were added. Listener and Leaver supply the bound methods, and each call they record goes
 * into a Trace owned by the test, so whole sequences can be compared. The cases run from adding
 * and removing, through an extra argument and object keys, to listeners that change the event or
 * throw while it is being invoked.
 */
#include "framework/core/SortedEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::Ref;
using Platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VORKEngine::SortedEvent;

namespace {

using Trace = std::vector<std::string>;
using ByName = SortedEvent<std::string>;

// Writes "<name>:<key>" for every call it hears.
struct Listener {
    std::string name;
    Trace* trace;

    void Hear(const std::string& key) { trace->push_back(name + ":" + key); }
    void HearAmount(const std::string& key, int amount) {
        trace->push_back(name + ":" + key + "=" + std::to_string(amount));
    }
    void HearObject(const Ref<SceneObject>& object) {
        trace->push_back(name + ":" + object->Name());
    }
    void Fail(const std::string&) { throw std::runtime_error(name + " failed"); }

    // Builds a new handler on each call. Handlers bound to the same method and object compare
    // equal, which is how RemoveListener finds one that was added earlier.
    ByName::SortedEventHandler Handler() {
        return ByName::SortedEventHandler::Bind<&Listener::Hear>(this);
    }
};

TEST(SortedEvent, CallsOnlyTheListenersOfTheKeyInTheOrderTheyWereAdded) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    ByName event;
    event.AddListener("Attack", a.Handler());
    event.AddListener("Attack", b.Handler());
    // The same handler is added twice on purpose: duplicates are kept, counted and called
    // separately.
    event.AddListener("Attack", a.Handler());
    event.AddListener("Hit", b.Handler());

    EXPECT_EQ(event.GetListenersCount("Attack"), 3);
    EXPECT_EQ(event.GetListenersCount("Hit"), 1);
    EXPECT_EQ(event.GetListenersCount("Jump"), 0);
    event.Invoke("Attack");
    EXPECT_THAT(trace, ElementsAre("a:Attack", "b:Attack", "a:Attack"));

    // The most recent occurrence goes.
    trace.clear();
    event.RemoveListener("Attack", a.Handler());
    event.Invoke("Attack");
    // Had the first occurrence been removed instead, the order would be b and then a.
    EXPECT_THAT(trace, ElementsAre("a:Attack", "b:Attack"));

    trace.clear();
    event.RemoveListener("Hit", b.Handler());
    // The second removal finds nothing left and Jump never had a listener. Both calls are ignored,
    // and the count stays at 0 rather than falling below it.
    event.RemoveListener("Hit", b.Handler());
    event.RemoveListener("Jump", b.Handler());
    EXPECT_EQ(event.GetListenersCount("Hit"), 0);
    event.Invoke("Hit");
    event.Invoke("Jump");
    EXPECT_THAT(trace, IsEmpty());
}

TEST(SortedEvent, PassesTheArgumentWithTheKey) {
    Trace trace;
    Listener a{"a", &trace};
    SortedEvent<std::string, int> event;
    event.AddListener(
        "Strength",
        SortedEvent<std::string, int>::SortedEventHandler::Bind<&Listener::HearAmount>(&a));
    event.Invoke("Strength", 7);
    event.Invoke("MoveSpeed", 3);
    EXPECT_THAT(trace, ElementsAre("a:Strength=7"));
}

class SortedEventOnObjects : public Tests::WorldTest {};

TEST_F(SortedEventOnObjects, KeysObjectsByIdentity) {
    Trace trace;
    Listener a{"a", &trace};
    // Both objects have the same name, so keys compared by name would let the call with second
    // reach the listener of first.
    SceneObject& first = SceneObject::Create("Twin");
    SceneObject& second = SceneObject::Create("Twin");
    SortedEvent<Ref<SceneObject>> event;
    event.AddListener(
        first, SortedEvent<Ref<SceneObject>>::SortedEventHandler::Bind<&Listener::HearObject>(&a));
    event.Invoke(second);
    EXPECT_THAT(trace, IsEmpty());
    event.Invoke(first);
    EXPECT_THAT(trace, ElementsAre("a:Twin"));
}

// Unsubscribes itself, the last listener of its key, and subscribes a newcomer.
struct Leaver {
    ByName* event;
    Listener* newcomer;
    Trace* trace;

    void Hear(const std::string& key) {
        trace->push_back("leaver:" + key);
        // This runs inside Invoke. The key loses its last listener and then gains a new one, and
        // the call in progress must neither break nor reach the newcomer.
        event->RemoveListener(key, ByName::SortedEventHandler::Bind<&Leaver::Hear>(this));
        event->AddListener(key, newcomer->Handler());
    }
};

TEST(SortedEvent, ChangesMadeDuringAnInvocationApplyToTheNextOne) {
    Trace trace;
    Listener newcomer{"newcomer", &trace};
    ByName event;
    Leaver leaver{&event, &newcomer, &trace};
    event.AddListener("Attack", ByName::SortedEventHandler::Bind<&Leaver::Hear>(&leaver));

    event.Invoke("Attack");
    EXPECT_THAT(trace, ElementsAre("leaver:Attack"));
    event.Invoke("Attack");
    // The trace is not cleared between the calls, so the first line is from the earlier one and
    // only the newcomer answered the second.
    EXPECT_THAT(trace, ElementsAre("leaver:Attack", "newcomer:Attack"));
}

TEST(SortedEvent, AFailingListenerStopsTheRestAndReachesTheCaller) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    ByName event;
    event.AddListener("Attack", a.Handler());
    // The failing listener sits between two entries of a, so a single line in the trace shows that
    // the one before it ran and the one after it did not.
    event.AddListener("Attack", ByName::SortedEventHandler::Bind<&Listener::Fail>(&b));
    event.AddListener("Attack", a.Handler());
    EXPECT_THROW(event.Invoke("Attack"), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("a:Attack"));
}

}  // namespace
