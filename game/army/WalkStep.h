#pragma once

#include "framework/units/MoveComponent.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Transform.h"

// One frame of a unit walking to a point: it moves, and turns to the point unless it is so close
// that the direction is noise. True once it has arrived.
inline bool WalkStep(VORKEngine::MoveComponent& mover, const Platform::Transform& unit,
                     Platform::Vec3 point) {
    constexpr float kTurnDistance = 0.01F;
    bool arrived = false;
    mover.MoveToPointUpdate(point, arrived);
    if (Platform::Vec3::Distance(unit.Position(), point) > kTurnDistance) {
        bool turned = false;
        mover.RotateToPointUpdate(point, turned);
    }
    return arrived;
}
