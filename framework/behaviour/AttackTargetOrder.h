#pragma once

#include "framework/behaviour/Order.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::OrderSystem {

// Attack an object.
class AttackTargetOrder : public Order {
public:
    AttackTargetOrder(Platform::Ref<Platform::SceneObject> target, bool isCheckRange)
        : target(target), isCheckRange(isCheckRange) {}

    Platform::Ref<Platform::SceneObject> target;
    // Carried with the order for the executing behaviour to read.
    bool isCheckRange;
};

}  // namespace VORKEngine::OrderSystem
