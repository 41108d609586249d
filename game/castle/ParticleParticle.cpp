/*
 * Answers each damage event of the piece's health by moving a particle system to the piece's
 * middle and playing it. Awake finds the health and, if there is one, the body, measures the
 * middle and then subscribes; OnDestroy takes the subscription back. The measured offset serves
 * while the piece is held, the body's own centre of mass once it falls.
 */
#include "game/castle/ParticleParticle.h"

#include "game/army/RequiredComponent.h"
#include "game/castle/CenterOfMass.h"
#include "platform/scene/Transform.h"

namespace DestroySystem {

void ParticleParticle::Describe(Platform::TypeBuilder<ParticleParticle>& t) {
    t.Name("DestroySystem.ParticleParticle")
        .Field<&ParticleParticle::particleSystem>("particleSystem")
        .Field<&ParticleParticle::health>("health", Platform::Visibility::Private)
        .Field<&ParticleParticle::rigidbody>("rigidbody", Platform::Visibility::Private)
        .Field<&ParticleParticle::center>("center", Platform::Visibility::Private)
        .Method<&ParticleParticle::AutoSetCenter>("AutoSetCenter");
}

void ParticleParticle::Awake() {
    health = RequiredComponent<VORKEngine::HealthComponent>(*this);
    rigidbody = GetComponent<Platform::Rigidbody>();
    // Needs rigidbody already looked up, and comes before the subscription so that the first hit
    // finds an offset.
    AutoSetCenter();
    health->OnDamaged.Add<&ParticleParticle::OnDamaged>(this);
}

void ParticleParticle::OnDestroy() {
    if (health) {
        health->OnDamaged.Remove<&ParticleParticle::OnDamaged>(this);
    }
}

void ParticleParticle::AutoSetCenter() {
    center = CenterOfMassOffset(GetTransform(), rigidbody.Get());
}

// A held piece has not moved since the centre was measured; a falling one has, and may have
// turned, so its body tells where its middle is now.
void ParticleParticle::OnDamaged(VORKEngine::HealthComponent&, Platform::SceneObject*, float) {
    Platform::ParticleSystem* system = particleSystem.Get();
    if (system == nullptr) {
        return;
    }
    const Platform::Rigidbody* body = rigidbody.Get();
    // A piece without a body counts as held: at (2, 0, 0) with center (0, 1, 0) it puffs at (2, 1,
    // 0).
    const Platform::Vec3 position = body == nullptr || body->IsKinematic()
                                        ? GetTransform().Position() + center
                                        : body->WorldCenterOfMass();
    system->GetTransform().Position(position);
    system->Play();
}

}  // namespace DestroySystem
