#pragma once

#include "framework/behaviour/Order.h"
#include "platform/math/Vec3.h"

namespace VORKEngine::OrderSystem {

// Move to a world point.
class MoveOrder : public Order {
public:
    explicit MoveOrder(Platform::Vec3 target) : target(target) {}

    Platform::Vec3 target;
};

}  // namespace VORKEngine::OrderSystem
