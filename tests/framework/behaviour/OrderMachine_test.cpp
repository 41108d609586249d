/*
 * Checks a machine that holds one current order and a list of waiting ones, and announces an order
 * to listeners of its class when it becomes current. Most operations are covered by a table of
 * scenarios that compare the announcements, the current order and the waiting list after one
 * action. Further tests cover refused arguments, matching listeners by class, and listeners that
 * change or destroy the machine while an order is being announced. The last part wires orders to a
 * state machine through a component and runs frames until the unit is idle.
 */
#include "framework/behaviour/OrderMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/behaviour/DefaultStates.h"
#include "framework/behaviour/MoveOrder.h"
#include "framework/behaviour/Order.h"
#include "framework/behaviour/StateMachine.h"
#include "platform/core/Errors.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"

using VORKEngine::OrderSystem::IdleOrder;
using VORKEngine::OrderSystem::MoveOrder;
using VORKEngine::OrderSystem::Order;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::OrderSystem::OrderMachineEvent;
using VORKEngine::StateSystem::DefaultStates;
using VORKEngine::StateSystem::StateCallback;
using VORKEngine::StateSystem::StateMachine;
using OrderPtr = std::shared_ptr<Order>;

namespace {

// An order the tests listen for, told apart by its tag.
class Tagged : public Order {
public:
    explicit Tagged(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
};

// An order nobody listens for.
class Unheard : public Order {};

// Derives from MoveOrder to tell the two ways of matching apart: listeners need the exact class,
// while GetCurrentOrder accepts derived ones.
class FastMove : public MoveOrder {
public:
    using MoveOrder::MoveOrder;
};

// Passed straight into a call, the result is not kept by the test, so the lifetime tests can rely
// on the machine being its holder.
OrderPtr T(std::string tag) {
    return std::make_shared<Tagged>(std::move(tag));
}

// The null order is itself an IdleOrder, so IsNull has to be asked before the IdleOrder cast or it
// would read as "idle". A MoveOrder matches none of the checks and reads as "other".
std::string TagOf(const Order& order) {
    if (const auto* tagged = dynamic_cast<const Tagged*>(&order)) {
        return tagged->tag;
    }
    if (order.IsNull()) {
        return "null";
    }
    if (dynamic_cast<const IdleOrder*>(&order) != nullptr) {
        return "idle";
    }
    return dynamic_cast<const Unheard*>(&order) != nullptr ? "unheard" : "other";
}

// Each entry is dereferenced, so the list must not hold null pointers.
std::vector<std::string> Tags(const std::vector<OrderPtr>& orders) {
    std::vector<std::string> tags;
    for (const OrderPtr& order : orders) {
        tags.push_back(TagOf(*order));
    }
    return tags;
}

// Logs "<label> <tag>" for every order it hears, then runs its action.
class Listener {
public:
    Listener(Tests::EventLog& log, std::string label) : log_(log), label_(std::move(label)) {}

    // Handlers are typed by order class, so each class needs its own method; all of them end in
    // Hear.
    void OnTagged(const Tagged& order) { Hear(order); }
    void OnIdle(const IdleOrder& order) { Hear(order); }
    void OnMove(const MoveOrder& order) { Hear(order); }
    void OnOrder(const Order& order) { Hear(order); }

    // Each call builds a new handler, but handlers bound to the same object and method compare
    // equal, so a later call can remove what an earlier one added.
    OrderMachineEvent::CallbackHandler<Tagged> ForTagged() {
        return OrderMachineEvent::CallbackHandler<Tagged>::Bind<&Listener::OnTagged>(this);
    }
    OrderMachineEvent::CallbackHandler<IdleOrder> ForIdle() {
        return OrderMachineEvent::CallbackHandler<IdleOrder>::Bind<&Listener::OnIdle>(this);
    }

    // May be empty. Tests set it to act on the machine from inside an announcement.
    std::function<void(const Order&)> action;

private:
    void Hear(const Order& order) {
        // Logged before the action runs, so announcements caused by the action appear after this
        // entry.
        log_.Add(label_ + " " + TagOf(order));
        if (action) {
            action(order);
        }
    }

    Tests::EventLog& log_;
    std::string label_;
};

class OrderMachineTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        machine = &Platform::SceneObject::Create("Unit").AddComponent<OrderMachine>();
        machine->OnOrderReceived.AddListener(heard.ForTagged());
        // The null order is announced to IdleOrder listeners, so this is what makes "heard null"
        // appear in the log.
        machine->OnOrderReceived.AddListener(heard.ForIdle());
    }

    // A machine without work returns Order::nullOrder rather than an empty pointer, so it can be
    // dereferenced.
    std::string Current() const { return TagOf(*machine->GetCurrentOrder()); }
    std::vector<std::string> Waiting() const { return Tags(machine->GetOrdersQueue()); }

    OrderMachine* machine = nullptr;
    Tests::EventLog events;
    Listener heard{events, "heard"};
};

TEST_F(OrderMachineTest, StartsIdleWithoutAnnouncing) {
    EXPECT_TRUE(machine->CurrentOrderIsNull());
    // Compares pointers: an idle machine holds the shared null order itself, not another idle
    // order.
    EXPECT_EQ(machine->GetCurrentOrder(), Order::nullOrder);
    EXPECT_TRUE(machine->GetOrdersQueue().empty());
    EXPECT_TRUE(events.Take().empty());
}

// One row of the table: arrange brings the machine to a starting point, act is the operation under
// test, and the rest is what must hold after it.
struct Scenario {
    const char* name;
    // May be null, which leaves the machine idle.
    std::function<void(OrderMachine&)> arrange;
    std::function<void(OrderMachine&)> act;
    Tests::Events announced;
    std::string current;
    // Front first, without the current order.
    std::vector<std::string> waiting;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the parameter would be shown as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class Announcements : public OrderMachineTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Announcements, AnnounceExactlyTheOrdersThatBecomeCurrent) {
    const Scenario& s = GetParam();
    if (s.arrange) {
        s.arrange(*machine);
    }
    // Drops what the arranging announced, so that only act is compared.
    events.Take();

    s.act(*machine);

    EXPECT_EQ(events.Take(), s.announced);
    EXPECT_EQ(Current(), s.current);
    EXPECT_EQ(Waiting(), s.waiting);
}

// Busy with A while B waits.
void BusyAB(OrderMachine& m) {
    // The machine is idle, so A becomes current at once, and B then has to wait.
    m.SendOrderToQueue(T("A"));
    m.SendOrderToQueue(T("B"));
}

using V = std::vector<OrderPtr>;

// The queue adds at the back and the stack at the front: with A current and B waiting, C gives B,
// C or C, B. An order that only joins the waiting list is not announced. Running out of orders
// makes the null order current and announces it, and Clear does so even on an idle machine. On an
// idle machine, changing to a single order with pushing puts the null order in the waiting list,
// while changing to several does not. Skipping unheard orders applies when the machine moves on,
// not when an idle machine is sent one.
INSTANTIATE_TEST_SUITE_P(
    Operations, Announcements,
    ::testing::Values(
        Scenario{"QueueOnIdle",
                 nullptr,
                 [](OrderMachine& m) { m.SendOrderToQueue(T("A")); },
                 {"heard A"},
                 "A",
                 {}},
        Scenario{"QueueOnBusy",
                 BusyAB,
                 [](OrderMachine& m) { m.SendOrderToQueue(T("C")); },
                 {},
                 "A",
                 {"B", "C"}},
        Scenario{"StackOnIdle",
                 nullptr,
                 [](OrderMachine& m) { m.SendOrderToStack(T("A")); },
                 {"heard A"},
                 "A",
                 {}},
        Scenario{"StackGoesAheadOfTheQueue",
                 BusyAB,
                 [](OrderMachine& m) { m.SendOrderToStack(T("C")); },
                 {},
                 "A",
                 {"C", "B"}},
        Scenario{"CompleteAnnouncesTheNext",
                 BusyAB,
                 [](OrderMachine& m) { m.CompliteCurrentOrder(); },
                 {"heard B"},
                 "B",
                 {}},
        Scenario{"CompleteTheLastAnnouncesNull",
                 [](OrderMachine& m) { m.SendOrderToQueue(T("A")); },
                 [](OrderMachine& m) { m.GoToNextOrder(); },
                 {"heard null"},
                 "null",
                 {}},
        Scenario{"ClearOnIdleAnnouncesNullAgain",
                 nullptr,
                 [](OrderMachine& m) { m.Clear(); },
                 {"heard null"},
                 "null",
                 {}},
        Scenario{
            "ClearOnBusy", BusyAB, [](OrderMachine& m) { m.Clear(); }, {"heard null"}, "null", {}},
        Scenario{"ManyToQueueOnIdle",
                 nullptr,
                 [](OrderMachine& m) {
                     // The first of the batch becomes current and the rest wait, so there is one
                     // announcement, not two.
                     m.SendOrdersToQueue(V{T("A"), T("B")});
                 },
                 {"heard A"},
                 "A",
                 {"B"}},
        Scenario{"ManyToQueueOnBusy",
                 BusyAB,
                 [](OrderMachine& m) {
                     m.SendOrdersToQueue(V{T("C"), T("D")});
                 },
                 {},
                 "A",
                 {"B", "C", "D"}},
        Scenario{"ManyToStackOnIdle",
                 nullptr,
                 [](OrderMachine& m) {
                     m.SendOrdersToStack(V{T("C"), T("D")});
                 },
                 {"heard C"},
                 "C",
                 {"D"}},
        Scenario{"ManyToStackOnBusy",
                 BusyAB,
                 [](OrderMachine& m) {
                     // The batch goes to the front as a block and keeps its order: C, D, B.
                     // Pushing one at a time would give D, C, B.
                     m.SendOrdersToStack(V{T("C"), T("D")});
                 },
                 {},
                 "A",
                 {"C", "D", "B"}},
        Scenario{"ItsOwnWaitingListToTheQueue",
                 BusyAB,
                 [](OrderMachine& m) { m.SendOrdersToQueue(m.GetOrdersQueue()); },
                 {},
                 "A",
                 {"B", "B"}},
        Scenario{"ItsOwnWaitingListToTheStack",
                 [](OrderMachine& m) {
                     // Two waiting orders are needed to see the order within the batch. Sending
                     // the list back to its own machine gives B, C, B, C; pushing one at a time to
                     // the front would give C, B, B, C.
                     BusyAB(m);
                     m.SendOrderToQueue(T("C"));
                 },
                 [](OrderMachine& m) { m.SendOrdersToStack(m.GetOrdersQueue()); },
                 {},
                 "A",
                 {"B", "C", "B", "C"}},
        Scenario{"SkipDropsEverythingSilently",
                 BusyAB,
                 [](OrderMachine& m) { m.SkipAndSendOrder(T("C")); },
                 {"heard C"},
                 "C",
                 {}},
        Scenario{"ReplaceKeepsTheQueue",
                 BusyAB,
                 [](OrderMachine& m) { m.ReplaceOrder(T("C")); },
                 {"heard C"},
                 "C",
                 {"B"}},
        Scenario{"ChangeOnePushingTheCurrent",
                 BusyAB,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(T("C"), true); },
                 {"heard C"},
                 "C",
                 {"A", "B"}},
        Scenario{"ChangeOneDroppingTheCurrent",
                 BusyAB,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(T("C"), false); },
                 {"heard C"},
                 "C",
                 {"B"}},
        Scenario{"ChangeOneOnIdlePushesTheNullOrder",
                 nullptr,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(T("C"), true); },
                 {"heard C"},
                 "C",
                 {"null"}},
        Scenario{"ChangeToNullPushesNothing",
                 BusyAB,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(Order::nullOrder, true); },
                 {"heard null"},
                 "null",
                 {"B"}},
        Scenario{"ChangeManyPushingTheCurrent",
                 BusyAB,
                 [](OrderMachine& m) {
                     // C becomes current, the rest of the batch goes first in the list, and the
                     // displaced A follows it, ahead of B which was already waiting.
                     m.ChangeCurrentOrder(V{T("C"), T("D")}, true);
                 },
                 {"heard C"},
                 "C",
                 {"D", "A", "B"}},
        Scenario{"ChangeManyThenRunTheRest",
                 BusyAB,
                 [](OrderMachine& m) {
                     // This form takes the pushing flag first and the orders as separate
                     // arguments. The list is then D, A, B, so four completions announce those
                     // three and finally the null order.
                     m.ChangeCurrentOrder(true, T("C"), T("D"));
                     for (int i = 0; i < 4; ++i) {
                         m.CompliteCurrentOrder();
                     }
                 },
                 {"heard C", "heard D", "heard A", "heard B", "heard null"},
                 "null",
                 {}},
        Scenario{"ChangeManyDroppingTheCurrent",
                 BusyAB,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(false, T("C"), T("D")); },
                 {"heard C"},
                 "C",
                 {"D", "B"}},
        Scenario{"ChangeManyOnIdlePushesNothing",
                 nullptr,
                 [](OrderMachine& m) { m.ChangeCurrentOrder(true, T("C"), T("D")); },
                 {"heard C"},
                 "C",
                 {"D"}},
        Scenario{"AnotherIdleOrderIsNotNull",
                 nullptr,
                 [](OrderMachine& m) {
                     // An idle order made by the caller is not the null order, so the machine
                     // counts as busy and A has to wait.
                     m.SendOrderToQueue(std::make_shared<IdleOrder>());
                     m.SendOrderToQueue(T("A"));
                 },
                 {"heard idle"},
                 "idle",
                 {"A"}},
        Scenario{"UnheardOrdersBecomeCurrentWhenNotSkipping",
                 [](OrderMachine& m) {
                     // A keeps the machine busy, so the unheard order is reached by completing A.
                     // With skipping off it becomes current, though nobody is told.
                     m.SendOrderToQueue(T("A"));
                     m.SendOrderToQueue(std::make_shared<Unheard>());
                 },
                 [](OrderMachine& m) { m.CompliteCurrentOrder(); },
                 {},
                 "unheard",
                 {}},
        Scenario{"SkippingDropsUnheardOrdersWhenAdvancing",
                 [](OrderMachine& m) {
                     m.isSkipNoListenersOrder = true;
                     // A becomes current, and the waiting list is an unheard order, B, and another
                     // unheard order.
                     m.SendOrderToQueue(T("A"));
                     m.SendOrdersToQueue(
                         V{std::make_shared<Unheard>(), T("B"), std::make_shared<Unheard>()});
                 },
                 [](OrderMachine& m) {
                     // The first completion passes over an unheard order to reach B. The second
                     // drops the last unheard order, finds nothing left and announces the null
                     // order.
                     m.CompliteCurrentOrder();
                     m.CompliteCurrentOrder();
                 },
                 {"heard B", "heard null"},
                 "null",
                 {}},
        Scenario{"SkippingDoesNotApplyOnAnIdleMachine",
                 [](OrderMachine& m) { m.isSkipNoListenersOrder = true; },
                 [](OrderMachine& m) { m.SendOrderToQueue(std::make_shared<Unheard>()); },
                 {},
                 "unheard",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderMachineTest, ReplaceReturnsTheDisplacedOrderWithoutAnnouncingIt) {
    const OrderPtr a = T("A");
    machine->SendOrderToQueue(a);
    events.Take();

    // The caller gets back the very order it sent, not a copy, and only the replacement is
    // announced.
    EXPECT_EQ(machine->ReplaceOrder(T("B")), a);
    EXPECT_EQ(events.Take(), (Tests::Events{"heard B"}));
}

TEST_F(OrderMachineTest, MissingOrdersAreRefusedBeforeAnythingChanges) {
    // Each call is paired with the parameter name its exception must carry. In the list forms a
    // valid order comes before the null one, so a call that took orders as it went would leave C
    // behind.
    const std::vector<std::pair<std::string, std::function<void(OrderMachine&)>>> calls = {
        {"newOrder", [](OrderMachine& m) { m.ReplaceOrder(nullptr); }},
        {"order", [](OrderMachine& m) { m.SendOrderToQueue(nullptr); }},
        {"order", [](OrderMachine& m) { m.SendOrderToStack(nullptr); }},
        {"order", [](OrderMachine& m) { m.SkipAndSendOrder(nullptr); }},
        {"newOrder", [](OrderMachine& m) { m.ChangeCurrentOrder(nullptr, true); }},
        {"orders",
         [](OrderMachine& m) {
             m.SendOrdersToQueue(V{T("C"), nullptr});
         }},
        {"orders",
         [](OrderMachine& m) {
             m.SendOrdersToStack(V{T("C"), nullptr});
         }},
        {"newOrders",
         [](OrderMachine& m) {
             m.ChangeCurrentOrder(V{T("C"), nullptr}, true);
         }},
    };
    // One machine serves all the calls, so each has to leave it as it found it: A current and B
    // waiting.
    BusyAB(*machine);
    events.Take();
    for (const auto& [parameter, call] : calls) {
        try {
            call(*machine);
            // Records the failure but goes on, so the remaining calls are still tried.
            ADD_FAILURE() << parameter << ": no exception";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), parameter);
        }
        EXPECT_TRUE(events.Take().empty());
        EXPECT_EQ(Current(), "A");
        EXPECT_EQ(Waiting(), (std::vector<std::string>{"B"}));
    }
}

TEST_F(OrderMachineTest, ListenersHearOnlyTheirExactClass) {
    Listener base(events, "base");
    Listener move(events, "move");
    machine->OnOrderReceived.AddListener(
        OrderMachineEvent::CallbackHandler<Order>::Bind<&Listener::OnOrder>(&base));
    machine->OnOrderReceived.AddListener(
        OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Listener::OnMove>(&move));

    // FastMove derives from both classes being listened for, yet neither listener hears it.
    machine->SendOrderToQueue(std::make_shared<FastMove>(Platform::Vec3{1.0F, 0.0F, 0.0F}));
    EXPECT_TRUE(events.Take().empty());
    // The class test of a behaviour, unlike a listener, accepts derived orders.
    EXPECT_NE(machine->GetCurrentOrder<MoveOrder>(), nullptr);
    // Starts out filled, to show that a failed attempt empties the caller's pointer instead of
    // leaving it as it was.
    std::shared_ptr<Tagged> tagged = std::make_shared<Tagged>("left alone");
    EXPECT_FALSE(machine->TryGetCurrentOrder(tagged));
    EXPECT_EQ(tagged, nullptr);

    // An exact MoveOrder is heard by its own listener, logged as "move other" because TagOf has no
    // name for it. The listener for the Order base class stays silent throughout.
    machine->ReplaceOrder(std::make_shared<MoveOrder>(Platform::Vec3{}));
    machine->ReplaceOrder(Order::nullOrder);
    EXPECT_EQ(events.Take(), (Tests::Events{"move other", "heard null"}));
    std::shared_ptr<IdleOrder> idle;
    EXPECT_TRUE(machine->TryGetCurrentOrder(idle));
    // The null order passes as an IdleOrder but can be told apart by IsNull, which is false for a
    // newly made one.
    EXPECT_TRUE(idle->IsNull());
    EXPECT_FALSE(IdleOrder().IsNull());
}

TEST_F(OrderMachineTest, ListenerCountsFollowAddsAndRemoves) {
    OrderMachineEvent& received = machine->OnOrderReceived;
    Listener second(events, "second");
    received.AddListener(second.ForTagged());
    received.AddListener(second.ForTagged());
    // The fixture's listener plus the same handler added twice; duplicates are kept and counted.
    EXPECT_EQ(received.GetListenersCount(typeid(Tagged)), 3);

    // Takes away one of the two equal handlers. The next two removals name a handler and a class
    // that were not registered, and change nothing.
    received.RemoveListener(second.ForTagged());
    received.RemoveListener(second.ForIdle());
    received.RemoveListener(OrderMachineEvent::CallbackHandler<Unheard>());
    EXPECT_EQ(received.GetListenersCount(typeid(Tagged)), 2);
    EXPECT_EQ(received.GetListenersCount(typeid(IdleOrder)), 1);

    received.RemoveListener(second.ForTagged());
    received.RemoveListener(heard.ForTagged());
    EXPECT_EQ(received.GetListenersCount(typeid(Tagged)), 0);
    EXPECT_EQ(received.GetListenersCount(typeid(Unheard)), 0);
    // The order still becomes current, but with no listeners left for its class nothing is logged.
    machine->SendOrderToQueue(T("A"));
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(OrderMachineTest, AListenerCompletingItsOrderNestsTheNextAnnouncement) {
    Listener second(events, "second");
    machine->OnOrderReceived.AddListener(second.ForTagged());
    // Unreachable, say: done as soon as it is heard.
    heard.action = [&](const Order& order) {
        // Limited to A so that B stays current at the end, and so that sending X below completes
        // nothing.
        if (TagOf(order) == "A") {
            machine->CompliteCurrentOrder();
        }
    };
    // Keeps the machine busy, so A and B wait and A is announced only by the completion below.
    machine->SendOrderToQueue(T("X"));
    // Only the machine holds A, so completing it must not free it under its listeners.
    machine->SendOrderToQueue(T("A"));
    machine->SendOrderToQueue(T("B"));
    events.Take();

    machine->CompliteCurrentOrder();

    // The first listener completes A while hearing it, so B is announced to both listeners before
    // the second one hears A. A listener may therefore hear an order that is no longer current,
    // and hear it after a newer one.
    EXPECT_EQ(events.Take(), (Tests::Events{"heard A", "heard B", "second B", "second A"}));
    EXPECT_EQ(Current(), "B");
}

// Whatever a listener does to the machine, the order it heard stays alive for the listeners
// after it, even when only the machine held it.
TEST_F(OrderMachineTest, AnAnnouncedOrderOutlivesWhatItsListenersDoToTheMachine) {
    struct Case {
        const char* name;
        // Run by the first listener when it hears A, before the second listener has been told.
        std::function<void(OrderMachine&)> onA;
        Tests::Events announced;
    };
    const std::vector<Case> cases = {
        {"replace",
         [](OrderMachine& m) { m.ReplaceOrder(T("C")); },
         {"heard A", "heard C", "second C", "second A"}},
        {"skip and send",
         [](OrderMachine& m) { m.SkipAndSendOrder(T("C")); },
         {"heard A", "heard C", "second C", "second A"}},
        {"change without pushing",
         [](OrderMachine& m) { m.ChangeCurrentOrder(T("C"), false); },
         {"heard A", "heard C", "second C", "second A"}},
        {"clear", [](OrderMachine& m) { m.Clear(); }, {"heard A", "heard null", "second A"}},
        {"destroy the machine",
         [](OrderMachine& m) { Platform::Destroy(m); },
         {"heard A", "second A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own unit, since the last one destroys its machine.
        auto& orders = Platform::SceneObject::Create("Unit").AddComponent<OrderMachine>();
        Listener first(events, "heard");
        Listener second(events, "second");
        orders.OnOrderReceived.AddListener(first.ForTagged());
        // Only the first listener hears idle orders, so clearing logs "heard null" with no
        // matching entry from the second.
        orders.OnOrderReceived.AddListener(first.ForIdle());
        orders.OnOrderReceived.AddListener(second.ForTagged());
        first.action = [&](const Order& order) {
            // The actions send C, which does not match, so they run once and do not nest without
            // end.
            if (TagOf(order) == "A") {
                c.onA(orders);
            }
        };
        // Holds the machine so that A has to wait, and is then announced by the completion below
        // with only the machine holding it.
        orders.SendOrderToQueue(T("X"));
        orders.SendOrderToQueue(T("A"));
        events.Take();

        orders.CompliteCurrentOrder();

        // In each case, even with the machine destroyed, the second listener still hears A, and
        // last.
        EXPECT_EQ(events.Take(), c.announced);
    }
}

TEST_F(OrderMachineTest, ListenersChangedDuringAnAnnouncementCountFromTheNextOne) {
    Listener second(events, "second");
    Listener third(events, "third");
    machine->OnOrderReceived.AddListener(second.ForTagged());
    // X becomes current and is announced before the action below is set, so the action first runs
    // on A.
    machine->SendOrdersToQueue(V{T("X"), T("A"), T("B")});
    events.Take();
    // Removes itself and the next listener of the class being announced, adds another.
    heard.action = [&](const Order&) {
        // Removing itself makes this action run just once, so the third listener is added a single
        // time.
        machine->OnOrderReceived.RemoveListener(heard.ForTagged());
        machine->OnOrderReceived.RemoveListener(second.ForTagged());
        machine->OnOrderReceived.AddListener(third.ForTagged());
    };

    machine->CompliteCurrentOrder();
    machine->CompliteCurrentOrder();

    // A goes to the listeners registered when its announcement began, so the second still hears it
    // after being removed and the third does not. B goes to the third alone.
    EXPECT_EQ(events.Take(), (Tests::Events{"heard A", "second A", "third B"}));
    EXPECT_EQ(machine->OnOrderReceived.GetListenersCount(typeid(Tagged)), 1);
}

// Wired as the game's units are: each order becomes a state, and the state's per-frame step
// completes the order on arrival, two frames after it started.
class Walker : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Walker, ::Platform::SceneComponent)

    std::vector<float> arrivals;

protected:
    // Both machines are used without a null check, so they must be on the object before this
    // component is added.
    void Awake() override {
        orders_ = GetComponent<OrderMachine>();
        states_ = GetComponent<StateMachine>();
        orders_->OnOrderReceived.AddListener(
            OrderMachineEvent::CallbackHandler<MoveOrder>::Bind<&Walker::OnMove>(this));
        orders_->OnOrderReceived.AddListener(
            OrderMachineEvent::CallbackHandler<IdleOrder>::Bind<&Walker::OnIdle>(this));
        // The pre callback is left empty and MoveStep takes the update slot, so it runs once a
        // frame while the state is Move.
        states_->AddStateListeners(DefaultStates::MOVE, {},
                                   StateCallback::Bind<&Walker::MoveStep>(this));
    }

private:
    void OnMove(const MoveOrder& order) {
        // Copied out of the order because MoveStep needs it in later frames, when only the order
        // machine decides how long the order lives.
        target_ = order.target.x;
        framesLeft_ = 2;
        states_->SetNextState(DefaultStates::MOVE);
    }
    // The null order arrives here too, so running out of orders is what returns the unit to Idle.
    void OnIdle(const IdleOrder&) { states_->SetNextState(DefaultStates::IDLE); }
    void MoveStep() {
        // Goes from 2 to 1 on the first frame and to 0 on the second, which counts as the arrival.
        if (--framesLeft_ == 0) {
            // Has to come before completing the order: that announces the next one at once, and
            // OnMove then overwrites target_ and framesLeft_.
            arrivals.push_back(target_);
            // Completes only a move, so an order of another kind that has become current is not
            // ended by this arrival.
            if (orders_->GetCurrentOrder<MoveOrder>() != nullptr) {
                orders_->CompliteCurrentOrder();
            }
        }
    }

    // Components of the same object, found in Awake and not owned here.
    OrderMachine* orders_ = nullptr;
    StateMachine* states_ = nullptr;
    float target_ = 0.0F;
    int framesLeft_ = 0;
};

void Walker::Describe(Platform::TypeBuilder<Walker>& t) {
    t.Name("Tests.Behaviour.Walker");
}

class UnitPatternTest : public Tests::WorldTest {};

TEST_F(UnitPatternTest, OrdersDriveStatesUntilTheUnitIsIdle) {
    Platform::SceneObject& unit = Platform::SceneObject::Create("Unit");
    auto& orders = unit.AddComponent<OrderMachine>();
    auto& states = unit.AddComponent<StateMachine>();
    // Added last, because its Awake looks up the other two components.
    auto& walker = unit.AddComponent<Walker>();

    orders.SendOrdersToQueue(V{std::make_shared<MoveOrder>(Platform::Vec3{1.0F, 0.0F, 0.0F}),
                               std::make_shared<MoveOrder>(Platform::Vec3{2.0F, 0.0F, 0.0F})});
    // The first order is announced while it is being sent, so the state changes before any frame
    // has run.
    EXPECT_EQ(states.GetCurrentState(), "Move");

    Frames(2);
    EXPECT_EQ(walker.arrivals, (std::vector<float>{1.0F}));
    // The second order started inside the step that finished the first, so the unit does not pass
    // through Idle between them.
    EXPECT_EQ(states.GetCurrentState(), "Move");

    Frames(2);
    EXPECT_EQ(walker.arrivals, (std::vector<float>{1.0F, 2.0F}));
    // The fourth frame completes the last order. The null order then becomes current, and its
    // announcement sets the state to Idle.
    EXPECT_EQ(states.GetCurrentState(), "Idle");
    EXPECT_TRUE(orders.CurrentOrderIsNull());
}

}  // namespace
