#pragma once

#include <memory>

namespace VORKEngine::OrderSystem {

class IdleOrder;

// What a unit is told to do. Orders are shared: the machine, its queue and whoever gave the
// order may all hold one.
class Order {
public:
    // Stands for "no order": the current order of an idle machine.
    static const std::shared_ptr<IdleOrder> nullOrder;

    virtual ~Order() = 0;

    // This is nullOrder itself; any other IdleOrder is not null.
    bool IsNull() const;
};

// Be idle. Also the class of the null order.
class IdleOrder : public Order {};

// Inline: every send asks it.
inline bool Order::IsNull() const {
    return this == nullOrder.get();
}

}  // namespace VORKEngine::OrderSystem
