/*
 * Resizes a castle piece on each damage event to match its remaining health and shifts its
 * position to go with the new size. Awake subscribes and OnDestroy unsubscribes. Awake does not
 * measure center: it holds what content gave it until AutoSetCenter is called.
 */
#include "game/castle/ScalerParticle.h"

#include "game/army/RequiredComponent.h"
#include "game/castle/CenterOfMass.h"
#include "platform/scene/Transform.h"

namespace DestroySystem {

void ScalerParticle::Describe(Platform::TypeBuilder<ScalerParticle>& t) {
    t.Name("DestroySystem.ScalerParticle")
        .Field<&ScalerParticle::health>("health", Platform::Visibility::Private)
        .Field<&ScalerParticle::scaleDiaposon>("scaleDiaposon")
        .Field<&ScalerParticle::rigidbody>("rigidbody", Platform::Visibility::Private)
        .Field<&ScalerParticle::center>("center")
        .Method<&ScalerParticle::AutoSetCenter>("AutoSetCenter");
}

void ScalerParticle::Awake() {
    health = RequiredComponent<VORKEngine::HealthComponent>(*this);
    rigidbody = GetComponent<Platform::Rigidbody>();
    health->OnDamaged.Add<&ScalerParticle::OnDamaged>(this);
}

void ScalerParticle::OnDestroy() {
    if (health) {
        health->OnDamaged.Remove<&ScalerParticle::OnDamaged>(this);
    }
}

void ScalerParticle::AutoSetCenter() {
    center = CenterOfMassOffset(GetTransform(), rigidbody.Get());
}

// Shrinking by a draws the middle a times center towards the pivot; the pivot moves the other
// way, so the piece stays about where it was.
void ScalerParticle::OnDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject*, float) {
    const float f = sender.GetClipedHpPercent();
    // With min 0.5 and length 0.5, half health gives a scale of 0.75.
    const float s = scaleDiaposon.min + f * scaleDiaposon.length;
    Platform::Transform& transform = GetTransform();
    // Must be read before the new scale is written, as a is the change from the old one; x stands
    // for all three axes. Going from 1 to 0.75 makes a -0.25.
    const float a = s - transform.LocalScale().x;
    transform.LocalScale({s, s, s});
    const Platform::Vec3 previous = center;
    center = center * (1.0F - a);
    transform.Position(transform.Position() + (center - previous));
}

}  // namespace DestroySystem
