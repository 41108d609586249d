/*
 * Ties a 3D collider's life to the physics world: its values are checked on waking, it joins when
 * enabled and leaves when disabled. The record pointer is the link between the two; while it is
 * null, changes are stored without telling the world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflection/Attributes.h"

namespace Platform {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Name("Platform.Collider")
        .Module("Platform")
        .Field<&Collider::isTrigger_>("isTrigger", Visibility::Private, SerializeField())
        .Field<&Collider::center_>("center", Visibility::Private, SerializeField());
}

void Collider::IsTrigger(bool isTrigger) {
    // Setting the same value again must not reach the world as a change.
    if (isTrigger_ == isTrigger) {
        return;
    }
    isTrigger_ = isTrigger;
    if (record_ != nullptr) {
        PhysicsWorld::Current()->ShapeChanged(*this, true);
    }
}

void Collider::Center(Vec3 center) {
    RequireFinite(*this, "center", center);
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Null in three cases: no record, a record without a body, or a body without a Rigidbody.
    return record_ != nullptr && record_->body != nullptr ? record_->body->rigidbody : nullptr;
}

void Collider::Awake() {
    // Stays set when a check throws: the collider then never joins the world.
    rejected_ = true;
    RequireFinitePosition(*this);
    RequireFinite(*this, "center", center_);
    CheckShape();
    rejected_ = false;
}

void Collider::OnEnable() {
    if (!rejected_) {
        PhysicsWorld::Join(*this);
    }
}

void Collider::OnDisable() {
    // Called without looking at rejected_, unlike the join.
    PhysicsWorld::Leave(*this);
}

void Collider::ShapeChanged() {
    if (record_ != nullptr) {
        PhysicsWorld::Current()->ShapeChanged(*this, false);
    }
}

}  // namespace Platform
