#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Every object has exactly one, as its first component; it cannot be removed on its own.
class Transform final : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Transform, ::Platform::SceneComponent)

    Vec3 LocalPosition() const { return localPosition_; }
    void LocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation_; }
    void LocalRotation(Quat rotation);
    Vec3 LocalScale() const { return localScale_; }
    void LocalScale(Vec3 scale);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void LocalEulerAngles(Vec3 degrees) { LocalRotation(Quat::Euler(degrees)); }

    // World pose.
    Vec3 Position() const;
    void Position(Vec3 position);
    Quat Rotation() const;
    void Rotation(Quat rotation);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void EulerAngles(Vec3 degrees) { Rotation(Quat::Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    // World scale, exact when no rotated parent is scaled unevenly.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    // Rotation only; not affected by scale.
    Vec3 TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const;
    // Rotation and scale, no translation.
    Vec3 TransformVector(Vec3 localVector) const;

    Transform* Parent() const { return parent_; }
    // Keeps the world pose unless told otherwise. Parenting under the object itself or one of
    // its descendants is refused with an invalid-operation error. The enabled components of the
    // object and its descendants hear OnBeforeTransformParentChanged first and
    // OnTransformParentChanged once the move and its activity changes are done.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const { return *children_[index]; }
    size_t SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

    // Physics follows scripted moves by polling these instead of being called from every setter.
    // The count changes with every change of this transform's own pose, scale or parent, and
    // with an ancestor's change whenever that makes this world pose stale; a poller that reads
    // the pose after noting the count sees every later ancestor change too. The epoch changes
    // with any transform's count, so an unchanged epoch lets a poller skip its scan.
    uint32_t ChangeCount() const { return changeCount_; }
    static uint64_t ChangeEpoch() { return changeEpoch_; }

private:
    friend class SceneObject;
    friend class Lifecycle;

    struct Matrix {
        float m[16];
    };

    void MarkDirty();
    const Matrix& LocalToWorld() const;
    void DetachFromParent();

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1.0F, 1.0F, 1.0F};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix localToWorld_{};
    mutable bool dirty_ = true;
    uint32_t changeCount_ = 0;
    static inline uint64_t changeEpoch_ = 0;
};

}  // namespace Platform
