/*
 * On the death of the HealthComponent on the same object, the piece's animator is told to play
 * animationName; the handler is attached in Awake and taken off in OnDestroy.
 */
#include "game/castle/AnimatorParticle.h"

#include "game/army/RequiredComponent.h"

namespace DestroySystem {

void AnimatorParticle::Describe(Platform::TypeBuilder<AnimatorParticle>& t) {
    t.Name("DestroySystem.AnimatorParticle")
        .Field<&AnimatorParticle::health>("health", Platform::Visibility::Private)
        .Field<&AnimatorParticle::animator>("animator", Platform::Visibility::Private)
        .Field<&AnimatorParticle::animationName>("animationName");
}

void AnimatorParticle::Awake() {
    health = RequiredComponent<VORKEngine::HealthComponent>(*this);
    // The animator is optional, unlike health, which the next line uses unchecked; without one,
    // the death passes with no animation.
    animator = GetComponent<Platform::Animator>();
    health->OnDead.Add<&AnimatorParticle::OnDead>(this);
}

void AnimatorParticle::OnDestroy() {
    if (health) {
        health->OnDead.Remove<&AnimatorParticle::OnDead>(this);
    }
}

void AnimatorParticle::OnDead(VORKEngine::HealthComponent&, Platform::SceneObject*) {
    if (Platform::Animator* player = animator.Get()) {
        player->Play(animationName, 0, 0.0F);
    }
}

}  // namespace DestroySystem
