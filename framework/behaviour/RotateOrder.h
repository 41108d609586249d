#pragma once

#include "framework/behaviour/Order.h"
#include "platform/math/Vec3.h"

namespace VORKEngine::OrderSystem {

// Turn to face a world point.
class RotateOrder : public Order {
public:
    explicit RotateOrder(Platform::Vec3 target) : target(target) {}

    Platform::Vec3 target;
};

}  // namespace VORKEngine::OrderSystem
