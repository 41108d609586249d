#pragma once

#include "framework/behaviour/Order.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine::OrderSystem {

// Follow an object, keeping followRange (world units) away from it.
class FollowOrder : public Order {
public:
    FollowOrder(Platform::Ref<Platform::SceneObject> followedObject, float followRange)
        : followedObject(followedObject), followRange(followRange) {}

    Platform::Ref<Platform::SceneObject> followedObject;
    float followRange;
};

}  // namespace VORKEngine::OrderSystem
