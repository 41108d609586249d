#include "framework/behaviour/OrderMachine.h"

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

OrderMachine::OrderMachine() : currentOrder_(Order::nullOrder) {}

std::shared_ptr<Order> OrderMachine::ReplaceOrder(std::shared_ptr<Order> newOrder) {
    CheckPresent(newOrder, "newOrder");
    std::shared_ptr<Order> displaced = std::exchange(currentOrder_, newOrder);
    // newOrder keeps the order alive for its listeners even if one of them replaces it.
    OnOrderReceived.Invoke(*newOrder);
    return displaced;
}

void OrderMachine::Announce(std::shared_ptr<Order> order) {
    currentOrder_ = order;
    // As in ReplaceOrder, `order` keeps it alive for its listeners.
    OnOrderReceived.Invoke(*order);
}

void OrderMachine::GoToNextOrder() {
    while (isSkipNoListenersOrder && !ordersQueue_.empty()) {
        const Order& next = *ordersQueue_.front();
        if (OnOrderReceived.GetListenersCount(typeid(next)) != 0) {
            break;
        }
        ordersQueue_.erase(ordersQueue_.begin());
    }
    if (ordersQueue_.empty()) {
        Announce(Order::nullOrder);
        return;
    }
    std::shared_ptr<Order> next = std::move(ordersQueue_.front());
    ordersQueue_.erase(ordersQueue_.begin());
    Announce(std::move(next));
}

void OrderMachine::CompliteCurrentOrder() {
    GoToNextOrder();
}

void OrderMachine::SendOrderToQueue(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    if (currentOrder_->IsNull()) {
        ReplaceOrder(std::move(order));
        return;
    }
    ordersQueue_.push_back(std::move(order));
}

void OrderMachine::SendOrderToStack(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    if (currentOrder_->IsNull()) {
        ReplaceOrder(std::move(order));
        return;
    }
    ordersQueue_.insert(ordersQueue_.begin(), std::move(order));
}

void OrderMachine::SkipAndSendOrder(std::shared_ptr<Order> order) {
    CheckPresent(order, "order");
    ordersQueue_.clear();
    ReplaceOrder(std::move(order));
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
