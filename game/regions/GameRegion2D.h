#pragma once

#include <cstdint>

#include "framework/units/ISpawner.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Physics.h"
#include "platform/reflection/Reflect.h"

// A rectangle on the ground below its object, for picking random points: where units spawn and
// gather, where projectiles aim. Axis-aligned in world space whatever the object's rotation;
// every query casts its own ray down to find the ground.
class GameRegion2D : public VORKEngine::ISpawner {
public:
    VORK_REFLECT_OBJECT(GameRegion2D, ::VORKEngine::ISpawner)

    // The ground point below the object (the object's own position when the ray finds no
    // ground on layerMask), moved by center.
    Platform::Vec3 GetCenter() const;
    // Uniform over the rectangle, at the centre's height.
    Platform::Vec3 GetRandomPoint() override;

    // Extent along world x (size.x) and world z (size.y).
    Platform::Vec2 size;
    // Offset of the rectangle's centre from the ground point, along x (center.x) and z (center.y).
    Platform::Vec2 center;
    // The layers that count as ground.
    int32_t layerMask = Platform::Physics::kAllLayers;
};
