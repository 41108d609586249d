#include "framework/behaviour/OrderMachine.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace VORKEngine::OrderSystem {
namespace {

[[noreturn, gnu::noinline]] void ThrowMissing(const char* name) {
    throw Platform::ArgumentNullException(name);
}

// Inline, with the throw out of line: every order passes it.
inline void CheckPresent(const std::shared_ptr<Order>& order, const char* name) {
    if (order == nullptr) {
        ThrowMissing(name);
    }
}

// The announcements under way, of every machine, and the orders that left a machine's hands
// meanwhile. An announced order is held by its machine as the current one, so an announcement
// costs no count of the order's owners; one that leaves the machine while any announcement is
// under way is retired here instead, alive until the outermost announcement has ended, since
// some announcement may still be of it. Main thread only, as every machine.
struct Underway {
    int32_t announcements = 0;
    std::vector<std::shared_ptr<Order>> retired;
};
constinit Underway underway;

// Out of line, as the rare cases they are, so that an announcement saves no registers for them.
[[gnu::noinline]] void Retire(const std::shared_ptr<Order>& order) {
    underway.retired.push_back(order);
}
[[gnu::noinline]] void ReleaseRetired() {
    underway.retired.clear();
}

// Spans one announcement, on the stack of AnnounceCurrent: it touches nothing of the machine,
// which a listener may have destroyed.
class Announcing {
public:
    Announcing() { ++underway.announcements; }
    ~Announcing() {
        if (--underway.announcements == 0 && !underway.retired.empty()) {
            ReleaseRetired();
        }
    }
    Announcing(const Announcing&) = delete;
    Announcing& operator=(const Announcing&) = delete;
};

// `order` leaves the machine's hands.
inline void Leaving(const std::shared_ptr<Order>& order) {
    if (underway.announcements != 0) {
        Retire(order);
    }
}

}  // namespace

OrderMachine::OrderMachine() : currentOrder_(Order::nullOrder) {}

OrderMachine::~OrderMachine() {
    // Destroyed by a listener, say: the announcements under way finish without the machine.
    Leaving(currentOrder_);
}

std::shared_ptr<Order> OrderMachine::ReplaceOrder(std::shared_ptr<Order> newOrder) {
    CheckPresent(newOrder, "newOrder");
    std::shared_ptr<Order> displaced = std::exchange(currentOrder_, std::move(newOrder));
    // Handed back to a caller who may drop it at once.
    Leaving(displaced);
    AnnounceCurrent();
    return displaced;
}

// Out of line, so that a send to a busy machine saves no registers for an announcement. The
// displaced order goes back in `order`, for the caller to drop.
[[gnu::noinline]] void OrderMachine::Start(std::shared_ptr<Order>& order) {
    currentOrder_.swap(order);
    Leaving(order);
    AnnounceCurrent();
}

void OrderMachine::AnnounceCurrent() {
    const Announcing announcing;
    OnOrderReceived.Invoke(*currentOrder_);
}

void OrderMachine::GoToNextOrder() {
    if (isSkipNoListenersOrder) {
        DropUnheardOrders();
    }
    if (ordersQueue_.empty()) {
        StartNullOrder();
        return;
    }
    // The front place takes the displaced order, and drops it with itself.
    std::shared_ptr<Order>& next = ordersQueue_.front();
    currentOrder_.swap(next);
    Leaving(next);
    DropFront();
    AnnounceCurrent();
}

// The slow ends of the sends, out of line so that a send to a list with room (for a push to the
// stack, an empty one) is a few stores with no registers to save.
[[gnu::noinline]] void OrderMachine::AppendGrowing(std::shared_ptr<Order>& order) {
    ordersQueue_.push_back(std::move(order));
}

[[gnu::noinline]] void OrderMachine::InsertAtFront(std::shared_ptr<Order>& order) {
    ordersQueue_.insert(ordersQueue_.begin(), std::move(order));
}

[[gnu::noinline]] void OrderMachine::StartNullOrder() {
    std::shared_ptr<Order> null = Order::nullOrder;
    Start(null);
}

void OrderMachine::DropUnheardOrders() {
    while (!ordersQueue_.empty() &&
           OnOrderReceived.GetListenersCount(typeid(*ordersQueue_.front())) == 0) {
        DropFront();
    }
}

// The waiting list is short: most often the front is all there is, and the move of the rest
// is left out of line.
inline void OrderMachine::DropFront() {
    if (ordersQueue_.size() > 1) {
        MoveUpBehindFront();
    }
    ordersQueue_.pop_back();
}

[[gnu::noinline]] void OrderMachine::MoveUpBehindFront() {
    std::move(ordersQueue_.begin() + 1, ordersQueue_.end(), ordersQueue_.begin());
}

void OrderMachine::CompliteCurrentOrder() {
    GoToNextOrder();
}

void OrderMachine::SendOrderToQueue(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    if (currentOrder_->IsNull()) {
        Start(order);
        return;
    }
    if (ordersQueue_.size() == ordersQueue_.capacity()) {
        AppendGrowing(order);
        return;
    }
    ordersQueue_.push_back(std::move(order));
}

void OrderMachine::SendOrderToStack(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    if (currentOrder_->IsNull()) {
        Start(order);
        return;
    }
    if (!ordersQueue_.empty() || ordersQueue_.capacity() == 0) {
        InsertAtFront(order);
        return;
    }
    ordersQueue_.push_back(std::move(order));
}

void OrderMachine::SkipAndSendOrder(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    ordersQueue_.clear();
    Start(order);
}

void OrderMachine::ChangeCurrentOrder(std::shared_ptr<Order> newOrder, bool isPushCurrentToStack) {
    std::shared_ptr<Order> displaced = ReplaceOrder(std::move(newOrder));
    if (isPushCurrentToStack && !currentOrder_->IsNull()) {
        ordersQueue_.insert(ordersQueue_.begin(), std::move(displaced));
    }
}

void OrderMachine::Clear() {
    ordersQueue_.clear();
    GoToNextOrder();
}

void OrderMachine::Describe(Platform::TypeBuilder<OrderMachine>& t) {
    t.Name("VORKEngine.OrderSystem.OrderMachine")
        .Field<&OrderMachine::isSkipNoListenersOrder>("isSkipNoListenersOrder");
}

}  // namespace VORKEngine::OrderSystem
