#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <ranges>
#include <vector>

#include "framework/behaviour/Order.h"
#include "framework/behaviour/OrderMachineEvent.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::OrderSystem {

template <class R>
concept OrderRange = std::ranges::input_range<R> &&
    std::convertible_to<std::ranges::range_reference_t<R>, std::shared_ptr<Order>>;

// A unit's current order and the orders waiting behind it. Every order that becomes current
// is announced (OnOrderReceived.Invoke) to the listeners of its exact class; the unit's
// behaviour turns it into a state and reports it done with CompliteCurrentOrder.
//
// Announcements happen at once, inside the call, and only where a call below says so; an
// order that leaves without being announced anew is dropped silently. A listener may call any
// operation: the nested announcement runs to its end inside the listener, then the outer
// announcement goes on with the remaining listeners of the outer order's class, with the
// outer order (kept alive until they are done, even when a listener destroys the machine).
// Every order given must be present: a null one throws ArgumentNullException before anything
// changes.
class OrderMachine : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(OrderMachine, ::Platform::SceneComponent)

    OrderMachine();
    ~OrderMachine() override;

    // Makes newOrder current and announces it. Returns the order it displaced, which is
    // neither announced nor kept.
    std::shared_ptr<Order> ReplaceOrder(std::shared_ptr<Order> newOrder);

    // Makes the first waiting order current and announces it; with nothing waiting, the null
    // order, announced even when it was current already. With isSkipNoListenersOrder, waiting
    // orders that nobody listens for are dropped first.
    void GoToNextOrder();
    // The current order is done: GoToNextOrder.
    void CompliteCurrentOrder();

    // On an idle machine the order becomes current and is announced, listened for or not;
    // otherwise it waits at the end of the list (queue) or at its front (stack), unannounced.
    void SendOrderToQueue(std::shared_ptr<Order> order);
    void SendOrderToStack(std::shared_ptr<Order> order);

    // Appends the orders (queue) or puts them at the front in their own order (stack); then,
    // on an idle machine, GoToNextOrder.
    template <OrderRange Orders>
    void SendOrdersToQueue(const Orders& orders) {
        Insert(ordersQueue_.size(), orders, "orders");
        if (currentOrder_->IsNull()) {
            GoToNextOrder();
        }
    }
    template <OrderRange Orders>
    void SendOrdersToStack(const Orders& orders) {
        Insert(0, orders, "orders");
        if (currentOrder_->IsNull()) {
            GoToNextOrder();
        }
    }

    // Empties the list and makes the order current, announced; the old current order is
    // dropped unannounced.
    void SkipAndSendOrder(std::shared_ptr<Order> order);

    // ReplaceOrder(newOrder); then, when asked and the current order is not null, the displaced
    // order (null included) goes to the front of the list, to be announced again after it.
    void ChangeCurrentOrder(std::shared_ptr<Order> newOrder, bool isPushCurrentToStack);
    // Puts the orders at the front in their own order, and when asked and not idle the current
    // order right behind them; then GoToNextOrder, which announces the first of them.
    template <OrderRange Orders>
    void ChangeCurrentOrder(const Orders& newOrders, bool isPushCurrentToStack) {
        const size_t pushed = Insert(0, newOrders, "newOrders");
        if (isPushCurrentToStack && !currentOrder_->IsNull()) {
            ordersQueue_.insert(ordersQueue_.begin() + static_cast<std::ptrdiff_t>(pushed),
                                currentOrder_);
        }
        GoToNextOrder();
    }
    template <std::convertible_to<std::shared_ptr<Order>>... Orders>
    void ChangeCurrentOrder(bool isPushCurrentToStack, Orders... newOrders) {
        const std::array<std::shared_ptr<Order>, sizeof...(Orders)> list{std::move(newOrders)...};
        ChangeCurrentOrder(list, isPushCurrentToStack);
    }

    // Empties the list, then GoToNextOrder: the null order is announced.
    void Clear();

    const std::shared_ptr<Order>& GetCurrentOrder() const { return currentOrder_; }
    // The current order when it is a TOrder or derives from one, else null.
    template <class TOrder>
    std::shared_ptr<TOrder> GetCurrentOrder() const {
        return std::dynamic_pointer_cast<TOrder>(currentOrder_);
    }
    template <class TOrder>
    bool TryGetCurrentOrder(std::shared_ptr<TOrder>& order) const {
        order = GetCurrentOrder<TOrder>();
        return order != nullptr;
    }
    bool CurrentOrderIsNull() const { return currentOrder_->IsNull(); }

    // The waiting orders, the next one first.
    const std::vector<std::shared_ptr<Order>>& GetOrdersQueue() const { return ordersQueue_; }

    // When advancing, drop waiting orders of classes nobody listens for.
    bool isSkipNoListenersOrder = false;
    OrderMachineEvent OnOrderReceived;

private:
    // Makes the order current and announces it; `order` is left with the displaced one.
    void Start(std::shared_ptr<Order>& order);
    void StartNullOrder();
    // Announces the current order.
    void AnnounceCurrent();
    // The slow ends of the sends: a list without room, a stack push ahead of waiting orders.
    void AppendGrowing(std::shared_ptr<Order>& order);
    void InsertAtFront(std::shared_ptr<Order>& order);
    // Drops the waiting orders at the front that nobody listens for.
    void DropUnheardOrders();
    // Removes the first waiting order.
    void DropFront();
    void MoveUpBehindFront();

    // Inserts the orders at `index` keeping their order, after checking that all are present
    // (`name` is the caller's parameter); returns how many. The orders are copied first: they
    // may be this machine's own waiting list, or a sequence that can be walked only once.
    template <OrderRange Orders>
    size_t Insert(size_t index, const Orders& orders, const char* name) {
        std::vector<std::shared_ptr<Order>> copy;
        for (const auto& order : orders) {
            if (order == nullptr) {
                throw Platform::ArgumentNullException(name);
            }
            copy.push_back(order);
        }
        ordersQueue_.insert(ordersQueue_.begin() + static_cast<std::ptrdiff_t>(index), copy.begin(),
                            copy.end());
        return copy.size();
    }

    std::shared_ptr<Order> currentOrder_;
    std::vector<std::shared_ptr<Order>> ordersQueue_;
};

}  // namespace VORKEngine::OrderSystem
