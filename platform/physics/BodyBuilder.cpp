#include "platform/physics/BodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// A body without solid colliders turns like a ball of this radius.
constexpr float kBareBodyRadius = 0.5F;
// The swept sphere stays inside the shape, so a clamped move leaves it just short of contact.
constexpr float kSweptSphereShare = 0.9F;

btVector3 LocalInertia(const BodyRecord& body) {
    const float mass = body.rigidbody->Mass();
    if (body.solids.empty()) {
        const float i = 0.4F * mass * kBareBodyRadius * kBareBodyRadius;
        return {i, i, i};
    }
    btVector3 inertia(0.0F, 0.0F, 0.0F);
    body.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    return inertia;
}

void MakeTriggerObject(ColliderRecord& c, BodyRecord& body) {
    c.own = std::make_unique<btCollisionObject>();
    c.own->setCollisionShape(c.shape.get());
    c.own->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    c.own->setActivationState(DISABLE_DEACTIVATION);
    c.tag = {&body, &c, c.id, c.collider->GetSceneObject().Layer(), true, true};
    c.own->setUserPointer(&c.tag);
}

// Several solids: a compound around their volume-weighted centre, which becomes the centre of
// mass.
btCollisionShape* MakeCompound(BodyRecord& body) {
    btVector3 centre(0.0F, 0.0F, 0.0F);
    float volume = 0.0F;
    for (const ColliderRecord* c : body.solids) {
        const float v = ShapeVolume(c->collider->Shape(), c->builtScale);
        centre += c->relative.getOrigin() * v;
        volume += v;
    }
    centre /= volume;
    body.centerOfMass = btTransform(btQuaternion::getIdentity(), centre);
    body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.solids.size()));
    const btTransform toCentre = body.centerOfMass.inverse();
    // Part i is solids[i]: contacts and rays name the collider by that index.
    for (ColliderRecord* c : body.solids) {
        body.compound->addChildShape(toCentre * c->relative, c->shape.get());
    }
    return body.compound.get();
}

btCollisionShape* PickBodyShape(BulletScene& scene, BodyRecord& body) {
    body.compound.reset();
    if (body.solids.empty()) {
        body.centerOfMass = btTransform::getIdentity();
        return &scene.EmptyShape();
    }
    if (body.solids.size() == 1) {
        body.centerOfMass = body.solids[0]->relative;
        return body.solids[0]->shape.get();
    }
    return MakeCompound(body);
}

btCollisionShape* MakeBodyShape(BulletScene& scene, BodyRecord& body) {
    btCollisionShape* shape = PickBodyShape(scene, body);
    body.centeredMass = body.centerOfMass == btTransform::getIdentity();
    return shape;
}

// Exponential decay per second in Bullet's terms: velocity *= (1 - damping) ^ seconds.
float Damping(float drag) {
    return 1.0F - std::exp(-drag);
}

}  // namespace

uint32_t ObserveTransform(const Transform& transform) {
    // A root's own changes always count; below a parent, a stale pose would hide the parent's.
    if (transform.Parent() != nullptr) {
        (void)transform.Position();
    }
    return transform.ChangeCount();
}

btTransform ObjectPose(const BodyRecord& body) {
    const btTransform& pose = body.body->getWorldTransform();
    return body.centeredMass ? pose : pose * body.centerOfMass.inverse();
}

btTransform BulletPose(const BodyRecord& body, const btTransform& objectPose) {
    return body.centeredMass ? objectPose : objectPose * body.centerOfMass;
}

void BuildStaticCollider(BulletScene& scene, ColliderRecord& c) {
    TakeOut(scene, c);
    const ColliderPlacement placement = WorldPlacement(*c.collider);
    c.shape = MakeBulletShape(c.collider->Shape(), placement.scale);
    c.builtScale = placement.scale;
    c.own = std::make_unique<btCollisionObject>();
    c.own->setCollisionShape(c.shape.get());
    c.own->setWorldTransform(placement.pose);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.collider->IsTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    c.own->setCollisionFlags(flags);
    // Sleeping bodies resting on a static collider are then left alone by the narrowphase. A
    // trigger stays awake instead: a pair where both sides sleep is never tested, and a body
    // asleep or standing still inside a trigger must still be reported every step.
    c.own->setActivationState(c.collider->IsTrigger() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.tag = {nullptr, &c, c.id, c.collider->GetSceneObject().Layer(), c.collider->IsTrigger(),
             true};
    c.own->setUserPointer(&c.tag);
    c.seenTransformCount = ObserveTransform(c.collider->GetTransform());
    c.dirty = false;
    scene.Add(*c.own);
}

void BuildBody(BulletScene& scene, BodyRecord& body) {
    TakeOut(scene, body);
    const Transform& transform = body.rigidbody->GetTransform();
    body.solids.clear();
    for (ColliderRecord* c : body.colliders) {
        c->own.reset();
        const ColliderPlacement placement = PlacementInBody(*c->collider, transform);
        c->relative = placement.pose;
        c->builtScale = placement.scale;
        c->shape = MakeBulletShape(c->collider->Shape(), placement.scale);
        c->seenTransformCount = ObserveTransform(c->collider->GetTransform());
        c->dirty = false;
        if (c->collider->IsTrigger()) {
            MakeTriggerObject(*c, body);
        } else {
            body.solids.push_back(c);
        }
    }
    btCollisionShape* shape = MakeBodyShape(scene, body);
    if (body.body == nullptr) {
        const btRigidBody::btRigidBodyConstructionInfo info(body.rigidbody->Mass(), nullptr, shape);
        body.body = std::make_unique<btRigidBody>(info);
        body.body->setUserPointer(&body.tag);
        body.body->setLinearVelocity(ToBullet(body.startVelocity));
        body.body->setAngularVelocity(ToBullet(body.startAngularVelocity));
    } else {
        body.body->setCollisionShape(shape);
    }
    body.seenTransformCount = ObserveTransform(transform);
    const btTransform objectPose = PoseOf(transform);
    const btTransform pose = BulletPose(body, objectPose);
    body.body->setWorldTransform(pose);
    body.body->setInterpolationWorldTransform(pose);
    body.dirty = false;
    ApplyBodyProperties(body);
    body.posePosition = transform.Position();
    body.poseRotation = transform.Rotation();
    PutIn(scene, body);
    PlaceTriggers(scene, body, objectPose);
}

void PutIn(BulletScene& scene, BodyRecord& body) {
    scene.Add(*body.body);
    for (ColliderRecord* c : body.colliders) {
        if (c->own != nullptr) {
            scene.Add(*c->own);
        }
    }
    body.inWorld = true;
}

void ApplyBodyProperties(BodyRecord& body) {
    const Rigidbody& r = *body.rigidbody;
    btRigidBody& b = *body.body;
    if (r.IsKinematic() && !body.kinematic) {
        const btTransform pose = ObjectPose(body);
        body.posePosition = FromBullet(pose.getOrigin());
        body.poseRotation = FromBullet(pose.getRotation());
    }
    body.kinematic = r.IsKinematic();
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kinematic) {
        // Bullet's kinematic body: mass 0, which also marks it static, so Bullet leaves it out
        // of its per-body passes; the world puts it to sleep itself when it stands still.
        b.setMassProps(0.0F, btVector3(0.0F, 0.0F, 0.0F));
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        b.setMassProps(r.Mass(), LocalInertia(body));
    }
    b.updateInertiaTensor();

    const bool gravity = r.UseGravity() && !body.kinematic;
    b.setFlags(gravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                       : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(gravity ? ToBullet(PhysicsSettings::Gravity()) : btVector3(0.0F, 0.0F, 0.0F));
    b.setDamping(Damping(r.Drag()), Damping(r.AngularDrag()));
    b.setAngularFactor(r.FreezeRotation() ? 0.0F : 1.0F);

    // Fast small bodies sweep a sphere along their move instead of jumping through thin walls;
    // Bullet sweeps single convex shapes only.
    body.subStepReach = 0.0F;
    if (!body.kinematic && body.solids.size() == 1) {
        const ColliderRecord& c = *body.solids[0];
        const float half = ShapeThinnestHalf(c.collider->Shape(), c.builtScale);
        b.setCcdMotionThreshold(half);
        b.setCcdSweptSphereRadius(kSweptSphereShare * half);
    } else {
        b.setCcdMotionThreshold(0.0F);
        if (!body.kinematic && !body.solids.empty()) {
            float thinnest = std::numeric_limits<float>::max();
            for (const ColliderRecord* c : body.solids) {
                thinnest =
                    std::min(thinnest, ShapeThinnestHalf(c->collider->Shape(), c->builtScale));
            }
            body.subStepReach = thinnest;
        }
    }

    const bool touches = r.DetectCollisions();
    body.tag.body = &body;
    // A body of one solid names it, so contacts and rays need not look up a part.
    body.tag.collider = body.solids.size() == 1 ? body.solids[0] : nullptr;
    body.tag.colliderId = body.tag.collider != nullptr ? body.tag.collider->id : 0;
    body.tag.layer = r.GetSceneObject().Layer();
    body.tag.touches = touches && !body.solids.empty();
    for (ColliderRecord* c : body.colliders) {
        if (c->own != nullptr) {
            c->tag.touches = touches;
        }
    }
    b.activate(true);
}

void TakeOut(BulletScene& scene, ColliderRecord& c) {
    if (c.own != nullptr) {
        scene.Remove(*c.own);
        c.own.reset();
    }
}

void TakeOut(BulletScene& scene, BodyRecord& body) {
    if (!body.inWorld) {
        return;
    }
    for (ColliderRecord* c : body.colliders) {
        if (c->own != nullptr) {
            scene.Remove(*c->own);
        }
    }
    scene.Remove(*body.body);
    body.inWorld = false;
}

void PlaceTriggers(BulletScene& scene, BodyRecord& body, const btTransform& objectPose) {
    for (ColliderRecord* c : body.colliders) {
        if (c->own != nullptr) {
            scene.Moved(*c->own, objectPose * c->relative);
        }
    }
}

}  // namespace Platform
