/*
 * Keeps each object's local pose and its links to parent and children, and derives world values
 * from them on demand. Setters store local values and mark the subtree dirty; the world matrix is
 * rebuilt at the next read, ancestors first. World setters convert into the parent's space and
 * then go through the local ones, so marking and counting happen in one place. Changing the parent
 * hands the relinking, the activity update and the hooks to Lifecycle in a fixed order.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Errors.h"
#include "platform/scene/Lifecycle.h"

namespace Platform {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// The glm constructor used here takes w first, unlike the x, y, z, w order common elsewhere.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

glm::mat4 Load(const float (&m)[16]) {
    glm::mat4 out;
    std::memcpy(glm::value_ptr(out), m, sizeof m);
    return out;
}

// IsChildOf starts at the transform itself, so this also refuses parenting an object to itself. A
// cycle would make the walks up the parents endless.
void CheckNewParent(const Transform& child, const Transform* parent) {
    if (parent != nullptr && parent->IsChildOf(child)) {
        throw InvalidOperationException("Cannot parent '" + child.GetSceneObject().Name() +
                                        "' under itself or one of its descendants");
    }
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& t) {
    t.Name("Platform.Transform").Module("Platform");
}

void Transform::MarkDirty() {
    // Counted before the early return: a change to a pose nobody has read yet is a change too.
    ++changeCount_;
    ++changeEpoch_;
    if (dirty_) {
        return;
    }
    // A dirty transform has only dirty descendants, because reading a child's matrix cleans its
    // ancestors first. That is why the walk may stop at the first dirty one.
    dirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

const Transform::Matrix& Transform::LocalToWorld() const {
    if (dirty_) {
        // Read from right to left: a point is scaled, then rotated, then moved, and the parent's
        // matrix is applied last.
        glm::mat4 local = glm::translate(glm::mat4(1.0F), ToGlm(localPosition_)) *
                          glm::mat4_cast(ToGlm(localRotation_)) *
                          glm::scale(glm::mat4(1.0F), ToGlm(localScale_));
        if (parent_ != nullptr) {
            local = Load(parent_->LocalToWorld().m) * local;
        }
        std::memcpy(localToWorld_.m, glm::value_ptr(local), sizeof localToWorld_.m);
        dirty_ = false;
    }
    return localToWorld_;
}

void Transform::LocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::LocalRotation(Quat rotation) {
    localRotation_ = rotation.Normalized();
    MarkDirty();
}

void Transform::LocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

Vec3 Transform::Position() const {
    const Matrix& m = LocalToWorld();
    // glm stores matrices by column, so elements 12 to 14 are the translation.
    return {m.m[12], m.m[13], m.m[14]};
}

void Transform::Position(Vec3 position) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    LocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    // Composed from the quaternions rather than taken from the matrix, where scale is mixed into
    // the axes.
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::Rotation(Quat rotation) {
    // Solves parent * local = rotation for local, so the inverse has to stand on the left.
    LocalRotation(parent_ != nullptr ? Quat::Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    Position(position);
    Rotation(rotation);
}

Vec3 Transform::LossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    const Vec3 p = parent_->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 direction = worldTarget - Position();
    // A target at the transform's own position gives no direction to face, so the rotation is
    // kept.
    if (direction.SqrLength() > 0.0F) {
        Rotation(Quat::LookRotation(direction, worldUp));
    }
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
    // A w of 1 lets the translation apply; TransformVector passes 0 to leave it out.
    const glm::vec4 p = Load(LocalToWorld().m) * glm::vec4(ToGlm(localPoint), 1.0F);
    return {p.x, p.y, p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const glm::vec4 p = glm::inverse(Load(LocalToWorld().m)) * glm::vec4(ToGlm(worldPoint), 1.0F);
    return {p.x, p.y, p.z};
}

Vec3 Transform::InverseTransformDirection(Vec3 worldDirection) const {
    return Quat::Inverse(Rotation()) * worldDirection;
}

Vec3 Transform::TransformVector(Vec3 localVector) const {
    return FromGlm(glm::vec3(Load(LocalToWorld().m) * glm::vec4(ToGlm(localVector), 0.0F)));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

size_t Transform::SiblingIndex() const {
    // A root is in no parent's child list, so its order comes from Lifecycle.
    if (parent_ == nullptr) {
        return Lifecycle::RootIndex(GetSceneObject());
    }
    const auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) -
                               siblings.begin());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // Needs this transform to be in the parent's list, since erasing at end() is undefined.
        // The remaining siblings keep their order.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    CheckNewParent(*this, parent);
    // Destruction asked for by the parent-change hooks waits until the move is done.
    Lifecycle::DispatchScope scope;
    Lifecycle::DeliverParentChanging(GetSceneObject());
    // A hook may have moved the object already, or put the new parent below it.
    if (parent == parent_) {
        return;
    }
    CheckNewParent(*this, parent);
    // Taken before the relinking, because afterwards these getters would work from the new parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    Lifecycle::Reparent(GetSceneObject(), parent);

    if (worldPositionStays) {
        Position(worldPosition);
        Rotation(worldRotation);
        if (parent != nullptr) {
            const Vec3 p = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
            // parent's scale is 0 no local value can restore it, so the world value is stored
            // undivided.
            auto divide = [](float a, float b) { return b != 0.0F ? a / b : a; };
            LocalScale(
                {divide(worldScale.x, p.x), divide(worldScale.y, p.y), divide(worldScale.z, p.z)});
        } else {
            LocalScale(worldScale);
        }
    }
    // Needed when the local pose is kept: no setter has run then, yet the new parent changes the
    // world pose.
    MarkDirty();
    Lifecycle::RefreshActivity(GetSceneObject());
    Lifecycle::DeliverParentChanged(GetSceneObject());
}

}  // namespace Platform
