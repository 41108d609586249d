/*
 * Holds a castle piece still until its health reports death, then releases it to physics with a
 * push and a spin. Awake records the piece's parent, local pose, layer and collider state; OnDead
 * changes them, and Renew puts them back from that record. The same object therefore can fall and
 * be restored repeatedly.
 */
#include "game/castle/RigitbodyParticle.h"

#include "game/army/RequiredComponent.h"
#include "platform/physics/ForceMode.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace DestroySystem {

void RigitbodyParticle::Describe(Platform::TypeBuilder<RigitbodyParticle>& t) {
    // OnDead halves deathAfterLayer, so two values share each layer and the range is twice the
    // layer count; the highest value still lands on the last layer.
    t.Name("DestroySystem.RigitbodyParticle")
        .Field<&RigitbodyParticle::deathAfterLayer>(
            "deathAfterLayer", Platform::Visibility::Public,
            Platform::Within(0, 2 * Platform::SceneObject::kLayerCount - 1))
        .Field<&RigitbodyParticle::rigidbody>("rigidbody", Platform::Visibility::Private)
        .Field<&RigitbodyParticle::health>("health", Platform::Visibility::Private)
        .Field<&RigitbodyParticle::collider>("collider", Platform::Visibility::Private)
        .Field<&RigitbodyParticle::forceVector>("forceVector")
        .Field<&RigitbodyParticle::forcePower>("forcePower")
        .Field<&RigitbodyParticle::torqueVector>("torqueVector")
        .Field<&RigitbodyParticle::isSetParentToNull>("isSetParentToNull");
}

void RigitbodyParticle::Awake() {
    rigidbody = RequiredComponent<Platform::Rigidbody>(*this);
    health = RequiredComponent<VORKEngine::HealthComponent>(*this);
    collider = GetComponent<Platform::Collider>();
    const Platform::Transform& transform = GetTransform();
    parent_ = transform.Parent();
    localPosition_ = transform.LocalPosition();
    localRotation_ = transform.LocalRotation();
    layer_ = GetSceneObject().Layer();
    // A piece without a collider records false, which Renew then never uses.
    colliderEnabled_ = collider && collider->Enabled();
    rigidbody->IsKinematic(true);
    health->OnDead.Add<&RigitbodyParticle::OnDead>(this);
}

void RigitbodyParticle::OnDestroy() {
    if (health) {
        health->OnDead.Remove<&RigitbodyParticle::OnDead>(this);
    }
}

void RigitbodyParticle::OnDead(VORKEngine::HealthComponent&, Platform::SceneObject*) {
    if (isSetParentToNull) {
        GetTransform().SetParent(nullptr);
    }
    // The lowest bit is dropped: 8 and 9 both give layer 4.
    GetSceneObject().Layer(deathAfterLayer >> 1);
    if (Platform::Collider* shape = collider.Get()) {
        shape->Enabled(true);
    }
    Platform::Rigidbody* body = rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    // Released before the push, because a kinematic body does not respond to forces.
    body->IsKinematic(false);
    // A forceVector of (0, 0, 5) with a drawn power of 3 pushes by (0, 0, 3); torqueVector below
    // is used at its full length.
    body->AddForce(forceVector.Normalized() * forcePower.GetRandom(), Platform::ForceMode::Impulse);
    body->AddTorque(torqueVector, Platform::ForceMode::Impulse);
}

// Held before it moves, so the body goes where the piece is put instead of falling from there.
void RigitbodyParticle::Renew() {
    if (Platform::Rigidbody* body = rigidbody.Get()) {
        body->IsKinematic(true);
        body->Velocity(Platform::Vec3::Zero());
        body->AngularVelocity(Platform::Vec3::Zero());
    }
    Platform::Transform& transform = GetTransform();
    // The parent comes first, since the local position and rotation written next are relative to
    // it.
    transform.SetParent(parent_.Get(), false);
    transform.LocalPosition(localPosition_);
    transform.LocalRotation(localRotation_);
    GetSceneObject().Layer(layer_);
    if (Platform::Collider* shape = collider.Get()) {
        shape->Enabled(colliderEnabled_);
    }
}

}  // namespace DestroySystem
