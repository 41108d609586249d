/*
 * Defines the one null order and the base destructor.
 */
#include "framework/behaviour/Order.h"

namespace VORKEngine::OrderSystem {

const std::shared_ptr<IdleOrder> Order::nullOrder = std::make_shared<IdleOrder>();

// A pure virtual destructor still needs a body, since derived destructors call it.
Order::~Order() = default;

}  // namespace VORKEngine::OrderSystem
