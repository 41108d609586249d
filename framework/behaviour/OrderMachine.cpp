#include "framework/behaviour/OrderMachine.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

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

}  // namespace

// One announcement under way; lives on the stack of AnnounceCurrent. The machine holds the
// announced order as its current one, so an announcement costs no count of the order's owners;
// only an order that leaves the machine while it is announced is kept here.
struct OrderMachine::Announcement {
    Announcement(OrderMachine& announcer, const Order& announced)
        : machine(&announcer), order(&announced), outer(announcer.announcing_) {}
    ~Announcement() {
        if (machine != nullptr) {
            machine->announcing_ = outer;
        }
    }
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // None once the machine is gone.
    OrderMachine* machine;
    const Order* order;
    Announcement* outer;
    std::shared_ptr<Order> kept;
};

OrderMachine::OrderMachine() : currentOrder_(Order::nullOrder) {}

OrderMachine::~OrderMachine() {
    if (announcing_ == nullptr) {
        return;
    }
    // Destroyed by a listener: the announcements under way finish without the machine.
    KeepForAnnouncement(currentOrder_);
    for (Announcement* announcement = announcing_; announcement != nullptr;
         announcement = announcement->outer) {
        announcement->machine = nullptr;
    }
}

std::shared_ptr<Order> OrderMachine::ReplaceOrder(std::shared_ptr<Order> newOrder) {
    CheckPresent(newOrder, "newOrder");
    std::shared_ptr<Order> displaced = std::exchange(currentOrder_, std::move(newOrder));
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

inline void OrderMachine::Leaving(const std::shared_ptr<Order>& order) {
    if (announcing_ != nullptr) {
        KeepForAnnouncement(order);
    }
}

// The outermost one outlives every other announcement of the same order.
void OrderMachine::KeepForAnnouncement(const std::shared_ptr<Order>& order) {
    Announcement* outermost = nullptr;
    for (Announcement* announcement = announcing_; announcement != nullptr;
         announcement = announcement->outer) {
        if (announcement->order == order.get()) {
            outermost = announcement;
        }
    }
    if (outermost != nullptr && outermost->kept == nullptr) {
        outermost->kept = order;
    }
}

void OrderMachine::AnnounceCurrent() {
    Announcement announcement(*this, *currentOrder_);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// The announcement unlinks itself when it ends, unless the machine is gone by then.
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    announcing_ = &announcement;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    OnOrderReceived.Invoke(*announcement.order);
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

// Out of line, so that an append to a list with room is a few stores with no registers to
// save; so is a push to the stack of an empty list with room.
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
