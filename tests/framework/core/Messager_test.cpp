/*
 * Checks how a messager picks the listeners of a message: the catch-all ones first, then those
 * registered for the type that the send names. The handlers are bound to a Listener and write to a
 * shared trace, which shows who ran and in what order. A handler is removed by passing an equal
 * one, built again from the same object and method, so the caller keeps no token.
 */
#include "framework/core/Messager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using VORKEngine::MessageSystem::Message;
using VORKEngine::MessageSystem::Messager;

namespace {

struct Damage : Message {
    int amount = 0;
};
struct CriticalDamage : Damage {};
struct Heal : Message {};

using Trace = std::vector<std::string>;

// The trace and the messager are borrowed, and messager has to be set before Leave can run.
struct Listener {
    std::string name;
    Trace* trace;
    Messager* messager = nullptr;

    void Any(const Message& message) {
        // The cast goes by the runtime type, so a message derived from Damage is marked too,
        // although the handler sees only a Message.
        trace->push_back(name + " any" + (dynamic_cast<const Damage*>(&message) ? " damage" : ""));
    }
    void OnDamage(const Damage& damage) {
        trace->push_back(name + " damage " + std::to_string(damage.amount));
    }
    void OnCritical(const CriticalDamage&) { trace->push_back(name + " critical"); }
    // Throws without touching the trace, so an empty trace after a failed send shows that no later
    // listener ran.
    void Fail(const Damage&) { throw std::runtime_error(name + " failed"); }
    // Leaves while a send is running.
    void Leave(const Damage&) {
        trace->push_back(name + " leaves");
        messager->RemoveListener<Damage>(
            Messager::CallbackHandler<Damage>::Bind<&Listener::Leave>(this));
    }

    Messager::CallbackHandler<Damage> DamageHandler() {
        return Messager::CallbackHandler<Damage>::Bind<&Listener::OnDamage>(this);
    }
};

TEST(Messager, DeliversToTheListenersOfTheTypeNamedBySendAfterTheCatchAllOnes) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    Messager messager;
    messager.AddListener<Damage>(a.DamageHandler());
    messager.AddListener<CriticalDamage>(
        Messager::CallbackHandler<CriticalDamage>::Bind<&Listener::OnCritical>(&b));
    messager.AddNoSortListener(Messager::NoSortCallbackHandler::Bind<&Listener::Any>(&b));

    CriticalDamage critical;
    critical.amount = 5;
    // Sent as Damage, the critical message reaches a but not the typed handler of b: the named
    // type decides, not the runtime type.
    messager.Send<Damage>(critical);
    EXPECT_THAT(trace, ElementsAre("b any damage", "a damage 5"));

    trace.clear();
    // Here the type is deduced as CriticalDamage, and listeners of its base Damage are not called,
    // so a stays silent.
    messager.Send(critical);
    EXPECT_THAT(trace, ElementsAre("b any damage", "b critical"));

    // Nobody listens for heals in particular: only the catch-all listener hears it.
    trace.clear();
    EXPECT_NO_THROW(messager.Send(Heal()));
    EXPECT_THAT(trace, ElementsAre("b any"));

    trace.clear();
    messager.RemoveNoSortListener(Messager::NoSortCallbackHandler::Bind<&Listener::Any>(&b));
    messager.Send(Heal());
    EXPECT_TRUE(trace.empty());
}

TEST(Messager, CountsTypedListenersAndRemovesTheEarliestOccurrence) {
    Trace trace;
    Listener a{"a", &trace};
    Listener b{"b", &trace};
    Messager messager;
    EXPECT_EQ(messager.GetListenersCount(typeid(Damage)), 0);
    messager.AddListener<Damage>(a.DamageHandler());
    messager.AddListener<Damage>(b.DamageHandler());
    messager.AddListener<Damage>(a.DamageHandler());
    EXPECT_EQ(messager.GetListenersCount(typeid(Damage)), 3);
    EXPECT_EQ(messager.GetListenersCount(typeid(CriticalDamage)), 0);

    // The list a, b, a loses its first entry and becomes b, a. Removing the last a instead would
    // leave a, b and turn the trace below around.
    messager.RemoveListener<Damage>(a.DamageHandler());
    messager.Send(Damage());
    EXPECT_THAT(trace, ElementsAre("b damage 0", "a damage 0"));

    messager.RemoveListener<Damage>(a.DamageHandler());
    messager.RemoveListener<Damage>(b.DamageHandler());
    // b is already gone and Heal never had a listener, so this removal and the next must do
    // nothing.
    messager.RemoveListener<Damage>(b.DamageHandler());
    messager.RemoveListener<Heal>(Messager::CallbackHandler<Heal>());
    EXPECT_EQ(messager.GetListenersCount(typeid(Damage)), 0);
    EXPECT_NO_THROW(messager.Send(Damage()));
}

TEST(Messager, ASendWorksOnTheListAsItWasAndStopsAtAFailingListener) {
    Trace trace;
    Listener leaver{"leaver", &trace};
    Listener a{"a", &trace};
    Messager messager;
    leaver.messager = &messager;
    // The leaver is the only listener of its type, so its list goes while it runs.
    messager.AddListener<Damage>(
        Messager::CallbackHandler<Damage>::Bind<&Listener::Leave>(&leaver));
    messager.Send(Damage());
    // The first send let the leaver remove itself, so this one finds nobody and the trace keeps a
    // single line.
    messager.Send(Damage());
    EXPECT_THAT(trace, ElementsAre("leaver leaves"));

    trace.clear();
    messager.AddListener<Damage>(Messager::CallbackHandler<Damage>::Bind<&Listener::Fail>(&a));
    messager.AddListener<Damage>(a.DamageHandler());
    // The exception comes out of Send, and the handler registered after the failing one is not
    // reached.
    EXPECT_THROW(messager.Send(Damage()), std::runtime_error);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
