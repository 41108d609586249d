/*
 * Gives scripts a physics body: it keeps the authored values itself and leaves the motion to
 * Bullet. Joining PhysicsWorld on enable sets record_, and leaving on disable clears it. With a
 * record, calls reach the Bullet body, which is built first if it waits; without one, velocities
 * rest in the component's fields and poses come from the Transform. Property setters store the
 * value and then tell the world. Moves wait for the next step, while forces are passed to Bullet
 * at once.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/AuthoredValues.h"
#include "platform/physics/BodyBuilder.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// The body's Bullet side, built on demand; null while the component is out of the world.
btRigidBody* Simulated(const Rigidbody& rigidbody, const BodyRecord* record) {
    // A record is made by a world and held in it, so Current is not tested for null. Even a plain
    // read can build the body here.
    return record != nullptr ? PhysicsWorld::Current()->Built(rigidbody) : nullptr;
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Name("Platform.Rigidbody")
        .Module("Platform")
        .Field<&Rigidbody::mass_>("mass", Visibility::Private, SerializeField(), Positive())
        .Field<&Rigidbody::drag_>("drag", Visibility::Private, SerializeField(), NotNegative())
        .Field<&Rigidbody::angularDrag_>("angularDrag", Visibility::Private, SerializeField(),
                                         NotNegative())
        .Field<&Rigidbody::useGravity_>("useGravity", Visibility::Private, SerializeField())
        .Field<&Rigidbody::isKinematic_>("isKinematic", Visibility::Private, SerializeField())
        .Field<&Rigidbody::freezeRotation_>("freezeRotation", Visibility::Private,
                                            SerializeField());
}

void Rigidbody::Awake() {
    // Stays set when a check throws: the component then never makes a body.
    rejected_ = true;
    CheckAuthoredValues();
    rejected_ = false;
}

void Rigidbody::OnEnable() {
    if (!rejected_) {
        PhysicsWorld::Join(*this);
    }
}

void Rigidbody::OnDisable() {
    // A rejected body has no record, and leaving without one does nothing.
    PhysicsWorld::Leave(*this);
}

void Rigidbody::CheckAuthoredValues() const {
    RequireFinitePosition(*this);
    // The setters apply the same limits, but values from content are written straight to the
    // fields and have to be checked here.
    RequirePositive(*this, "mass", mass_);
    RequireNotNegative(*this, "drag", drag_);
    RequireNotNegative(*this, "angularDrag", angularDrag_);
}

void Rigidbody::PropertiesChanged() {
    // Out of the world the stored values are enough, as there is no Bullet body to bring up to
    // date.
    if (record_ != nullptr) {
        PhysicsWorld::Current()->PropertiesChanged(*this);
    }
}

void Rigidbody::Mass(float mass) {
    // The check comes before the store, so a value that throws leaves the old mass in place.
    RequirePositive(*this, "mass", mass);
    mass_ = mass;
    PropertiesChanged();
}

void Rigidbody::Drag(float drag) {
    RequireNotNegative(*this, "drag", drag);
    drag_ = drag;
    PropertiesChanged();
}

void Rigidbody::AngularDrag(float angularDrag) {
    RequireNotNegative(*this, "angularDrag", angularDrag);
    angularDrag_ = angularDrag;
    PropertiesChanged();
}

void Rigidbody::UseGravity(bool useGravity) {
    useGravity_ = useGravity;
    PropertiesChanged();
}

void Rigidbody::IsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    PropertiesChanged();
}

void Rigidbody::FreezeRotation(bool freezeRotation) {
    freezeRotation_ = freezeRotation;
    PropertiesChanged();
}

void Rigidbody::DetectCollisions(bool detectCollisions) {
    detectCollisions_ = detectCollisions;
    PropertiesChanged();
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* body = Simulated(*this, record_);
    // While the body is simulated, velocity_ may be out of date; it is refreshed when the body
    // leaves the world.
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::Velocity(Vec3 velocity) {
    if (btRigidBody* body = Simulated(*this, record_)) {
        body->setLinearVelocity(ToBullet(velocity));
        // Setting a velocity does not wake a sleeping body in Bullet, which would leave it
        // standing still.
        body->activate(true);
    } else {
        velocity_ = velocity;
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = Simulated(*this, record_);
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::AngularVelocity(Vec3 angularVelocity) {
    if (btRigidBody* body = Simulated(*this, record_)) {
        body->setAngularVelocity(ToBullet(angularVelocity));
        body->activate(true);
    } else {
        angularVelocity_ = angularVelocity;
    }
}

Vec3 Rigidbody::Position() const {
    // The call also builds a waiting body, so that the pose read from the record below belongs to
    // a built one.
    if (Simulated(*this, record_) == nullptr) {
        return GetTransform().Position();
    }
    // A kinematic body is exactly where it was put.
    return record_->kinematic ? record_->posePosition
                              : FromBullet(ObjectPose(*record_).getOrigin());
}

Quat Rigidbody::Rotation() const {
    if (Simulated(*this, record_) == nullptr) {
        return GetTransform().Rotation();
    }
    return record_->kinematic ? record_->poseRotation
                              : FromBullet(ObjectPose(*record_).getRotation());
}

void Rigidbody::MovePosition(Vec3 position) {
    if (record_ == nullptr) {
        GetTransform().Position(position);
        return;
    }
    // Queued before the flag is set, because QueueMove takes a set flag to mean that the body is
    // listed already.
    PhysicsWorld::Current()->QueueMove(*record_);
    record_->hasMovePosition = true;
    // The record holds a single target, so the last of several requests before a step wins.
    record_->movePosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (record_ == nullptr) {
        GetTransform().Rotation(rotation);
        return;
    }
    PhysicsWorld::Current()->QueueMove(*record_);
    record_->hasMoveRotation = true;
    record_->moveRotation = rotation.Normalized();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* body = Simulated(*this, record_);
    if (body == nullptr || isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, and multiplying by it first cancels that. With mass 4,
            // an Impulse of 8 changes the velocity by 2, while a VelocityChange of 8 is applied as
            // 32 and changes it by 8.
            body->applyCentralForce(ToBullet(force * mass_));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(ToBullet(force * mass_));
            break;
    }
    // Bullet does not wake a sleeping body for a push.
    body->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* body = Simulated(*this, record_);
    if (body == nullptr || isKinematic_) {
        return;
    }
    // For the modes that ignore mass, the velocity is set directly, which leaves the inertia out.
    // Bullet does not apply the angular factor in that setter, so it is multiplied in here to keep
    // locked axes still. With a fixed step of 0.02, an Acceleration of 10 adds 0.2 on a free axis.
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Over the next step, as a force would be.
            body->setAngularVelocity(body->getAngularVelocity() +
                                     t * body->getAngularFactor() * Time::FixedDeltaTime());
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vec3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const btRigidBody* body = Simulated(*this, record_);
    if (body == nullptr || isKinematic_) {
        return;
    }
    const Vec3 centre = FromBullet(body->getCenterOfMassPosition());
    const float distance = Vec3::Distance(centre, explosionPosition);
    // A radius of zero or less means no limit: the push then has full strength at any distance.
    if (explosionRadius > 0.0F && distance >= explosionRadius) {
        return;
    }
    // Falls off in a straight line to nothing at the radius. At distance 2 of radius 8 the factor
    // is 0.75, so a force of 100 pushes with 75.
    const float falloff = explosionRadius > 0.0F ? 1.0F - distance / explosionRadius : 1.0F;
    // Lowering the source tilts the push upwards. The distance above was measured from the real
    // position, so the strength does not change.
    const Vec3 from = explosionPosition - Vec3::Up() * upwardsModifier;
    const Vec3 direction = (centre - from).Normalized();
    AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Simulated(*this, record_);
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = Simulated(*this, record_)) {
        // The velocities are cleared first, so the body does not carry on with its old motion when
        // it is woken.
        body->setLinearVelocity(btVector3(0.0F, 0.0F, 0.0F));
        body->setAngularVelocity(btVector3(0.0F, 0.0F, 0.0F));
        body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Simulated(*this, record_)) {
        body->activate(true);
    }
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const btRigidBody* body = Simulated(*this, record_);
    // Out of the world there is no centre of mass to ask for, and the object's position stands in
    // for it.
    return body != nullptr ? FromBullet(body->getCenterOfMassPosition())
                           : GetTransform().Position();
}

}  // namespace Platform
