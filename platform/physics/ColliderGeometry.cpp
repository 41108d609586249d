/*
 * Turns authored shapes and scene transforms into Bullet shapes, poses and measures. Bullet poses
 * carry no scale, so a placement returns the scale beside the pose, and the shape, volume and
 * thickness functions each take it and build it into the dimensions. They share the same scaling
 * helpers, which keeps the measures in step with the shape that collides.
 */
#include "platform/physics/ColliderGeometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// Bullet keeps a collision margin inside box shapes; thin boxes get a thinner one.
constexpr float kDefaultMargin = 0.04F;
// A scale of zero still leaves Bullet a shape it can work with.
constexpr float kSmallestScale = 1e-3F;

// Drops the sign of a mirrored scale and lifts tiny ones: (-2, 0, 1) becomes (2, 0.001, 1).
Vec3 Abs(Vec3 v) {
    return {std::max(std::abs(v.x), kSmallestScale), std::max(std::abs(v.y), kSmallestScale),
            std::max(std::abs(v.z), kSmallestScale)};
}

float MaxOf(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// The largest scale across the capsule's axis scales its radius; the axis's scale its height.
float CapsuleRadiusScale(Vec3 scale, int32_t axis) {
    const Vec3 s = Abs(scale);
    switch (axis) {
        case 0:
            return std::max(s.y, s.z);
        case 2:
            return std::max(s.x, s.y);
        default:
            return std::max(s.x, s.z);
    }
}

// Scaled sizes as Bullet's capsules take them: cylinder is the length between the centres of the
// two caps, not tip to tip.
struct CapsuleSize {
    float radius;
    float cylinder;
};

CapsuleSize ScaledCapsule(const ColliderShape& shape, Vec3 scale) {
    const float radius = shape.radius * CapsuleRadiusScale(scale, shape.axis);
    const float height = shape.height * Abs(scale)[shape.axis];
    // Radius 0.5 and height 2 at scale 1 leave a cylinder of 1. Scaled by 3 across the axis only,
    // the radius is 1.5 and 2 - 3 would be negative, so it becomes 0 and a sphere remains.
    return {radius, std::max(0.0F, height - 2.0F * radius)};
}

}  // namespace

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.Position(), transform.Rotation());
}

ColliderPlacement WorldPlacement(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    // The centre passes through the whole transform, scale included, while the rotation is taken
    // alone and the scale is left for the shape.
    return {ToBullet(t.TransformPoint(collider.Center()), t.Rotation()), t.LossyScale()};
}

// Gives the pose relative to the body's position and rotation, but with the body's scale applied.
// A collider on the body's own object skips the loop and keeps its centre and an identity
// rotation.
ColliderPlacement PlacementInBody(const Collider& collider, const Transform& bodyTransform) {
    Vec3 point = collider.Center();
    Quat rotation = Quat::Identity();
    Vec3 scale = Vec3::One();
    for (const Transform* t = &collider.GetTransform(); t != &bodyTransform && t != nullptr;
         t = t->Parent()) {
        // Each level scales, turns, then shifts the point into its parent's space. A centre of x
        // 0.5 on a child at x 1 with scale 2 gives 2; a body scale of 3 then makes it 6.
        point = t->LocalPosition() + t->LocalRotation() * Vec3::Scale(t->LocalScale(), point);
        rotation = t->LocalRotation() * rotation;
        scale = Vec3::Scale(t->LocalScale(), scale);
    }
    const Vec3 bodyScale = bodyTransform.LossyScale();
    return {ToBullet(Vec3::Scale(bodyScale, point), rotation), Vec3::Scale(bodyScale, scale)};
}

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape, Vec3 scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 half = Vec3::Scale(shape.halfExtents, Abs(scale));
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // The margin lies within the box, so it must stay below the thinnest half extent. A
            // half of 0.5 keeps 0.04, while a half of 0.05 gets 0.01; the two meet at 0.2.
            box->setMargin(std::min(kDefaultMargin, 0.2F * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere can't be stretched, so the largest scale wins: radius 0.5 at scale (1, 2,
            // 3) gives 1.5.
            return std::make_unique<btSphereShape>(shape.radius * MaxOf(Abs(scale)));
        case ColliderShape::Kind::Capsule: {
            const CapsuleSize size = ScaledCapsule(shape, scale);
            switch (shape.axis) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(size.radius, size.cylinder);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(size.radius, size.cylinder);
                default:
                    return std::make_unique<btCapsuleShape>(size.radius, size.cylinder);
            }
        }
    }
    return nullptr;
}

float ShapeVolume(const ColliderShape& shape, Vec3 scale) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 half = Vec3::Scale(shape.halfExtents, Abs(scale));
            // Two halves on each of three axes make the factor 8.
            return 8.0F * half.x * half.y * half.z;
        }
        case ColliderShape::Kind::Sphere: {
            const float r = shape.radius * MaxOf(Abs(scale));
            return 4.0F / 3.0F * pi * r * r * r;
        }
        case ColliderShape::Kind::Capsule: {
            const CapsuleSize size = ScaledCapsule(shape, scale);
            const float r = size.radius;
            // The cylinder plus two half-sphere caps, which make one full sphere. With cylinder 0
            // the sphere's volume is left.
            return pi * r * r * size.cylinder + 4.0F / 3.0F * pi * r * r * r;
        }
    }
    return 0.0F;
}

float ShapeThinnestHalf(const ColliderShape& shape, Vec3 scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vec3 half = Vec3::Scale(shape.halfExtents, Abs(scale));
            return std::min({half.x, half.y, half.z});
        }
        case ColliderShape::Kind::Sphere:
            return shape.radius * MaxOf(Abs(scale));
        case ColliderShape::Kind::Capsule:
            // The cylinder is never negative, so half the length along the axis is at least the
            // radius.
            return ScaledCapsule(shape, scale).radius;
    }
    return 0.0F;
}

}  // namespace Platform
