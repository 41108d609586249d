#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "platform/math/Vec3.h"
#include "platform/physics/ColliderShape.h"

namespace Platform {

class Collider;
class Transform;

// A collider's placement: where its centre sits and how its shape is scaled.
struct ColliderPlacement {
    btTransform pose;
    Vec3 scale;
};

// In world space, for static colliders.
ColliderPlacement WorldPlacement(const Collider& collider);
// In the frame of the body's object (its world pose without scale). Built from the local poses
// between the two objects, so an unmoved collider gives the same numbers every time.
ColliderPlacement PlacementInBody(const Collider& collider, const Transform& bodyTransform);

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape, Vec3 scale);
// Of the scaled shape, to weigh compound parts.
float ShapeVolume(const ColliderShape& shape, Vec3 scale);
// Half the scaled shape's thinnest extent: how far it may move in one step unswept.
float ShapeThinnestHalf(const ColliderShape& shape, Vec3 scale);

// The object's pose as Bullet's transform, without scale.
btTransform PoseOf(const Transform& transform);

}  // namespace Platform
