/*
 * Turns damage to the castle into visible destruction along two paths. OnCastleDamaged feeds the
 * lost fraction to the timeline at once, which drops segments and shows fires, and compares the
 * remaining fraction with the cached average of the pieces. If the castle is worse off, a flag is
 * set, and LateUpdate kills one random piece and refreshes the average. Damage to the pieces
 * themselves only sets another flag, so the average is worked out in LateUpdate and not per hit.
 * Renew undoes both paths.
 */
#include "game/castle/CastleDestroyer.h"

#include <algorithm>

#include "game/army/RequiredComponent.h"
#include "game/castle/RigitbodyParticle.h"
#include "game/castle/ScalerParticle.h"
#include "platform/core/Random.h"
#include "platform/reflection/Attributes.h"

using VORKEngine::HealthComponent;

void CastleDestroyer::TimelineModule::FireInfo::Describe(Platform::TypeBuilder<FireInfo>& t) {
    t.Name("CastleDestroyer.TimelineModule.FireInfo")
        .Serializable()
        .Field<&FireInfo::key>("key", Platform::Visibility::Public, Platform::Within(0.0, 1.0))
        .Field<&FireInfo::specialEffect>("specialEffect");
}

void CastleDestroyer::TimelineModule::Describe(Platform::TypeBuilder<TimelineModule>& t) {
    t.Name("CastleDestroyer.TimelineModule")
        .Serializable()
        .Field<&TimelineModule::fireInfos>("fireInfos")
        .Field<&TimelineModule::segments>("segments")
        .Field<&TimelineModule::keys>("keys");
}

void CastleDestroyer::Describe(Platform::TypeBuilder<CastleDestroyer>& t) {
    t.Name("CastleDestroyer")
        .Field<&CastleDestroyer::particles>("particles", Platform::Visibility::Private,
                                            Platform::SerializeField())
        .Field<&CastleDestroyer::aliveParticlesCount>("aliveParticlesCount",
                                                      Platform::Visibility::Private)
        .Field<&CastleDestroyer::castleHealth>("castleHealth", Platform::Visibility::Private)
        .Field<&CastleDestroyer::isNeedapplyAverageHP>("isNeedapplyAverageHP",
                                                       Platform::Visibility::Private)
        .Field<&CastleDestroyer::isNeedEqualizeHPs>("isNeedEqualizeHPs",
                                                    Platform::Visibility::Private)
        .Field<&CastleDestroyer::averageParticlesHpPercent>("averageParticlesHpPercent",
                                                            Platform::Visibility::Private)
        .Field<&CastleDestroyer::timelineModule>("timelineModule");
}

// Both lists are walked from the front and the walk stops at the first key above value, so
// fireInfos needs ascending keys just as the segments do. With keys 0.25, 0.5 and 0.75, a value of
// 0.6 brings down segments 0 and 1. A smaller value later puts nothing back.
void CastleDestroyer::TimelineModule::SetTime(float value) {
    const size_t reached = std::min(keys.size(), segments.size());
    for (size_t i = 0; i < reached && value >= keys[i]; ++i) {
        SegmentDestroyer* segment = segments[i].Get();
        if (segment != nullptr && !segment->IsDestroyed()) {
            segment->DestroySegment();
        }
    }
    for (size_t i = 0; i < fireInfos.size() && value >= fireInfos[i].key; ++i) {
        if (VORKEngine::SpecialEffect* effect = fireInfos[i].specialEffect.Get()) {
            effect->ShowPermanent();
        }
    }
}

void CastleDestroyer::Awake() {
    // Once filled, castleHealth also serves SetParticles as the mark that the pieces are
    // subscribed to; a list set earlier is picked up by Subscribe below.
    castleHealth = RequiredComponent<HealthComponent>(*this);
    averageParticlesHpPercent = 1.0F;
    Subscribe();
    castleHealth->OnDamaged.Add<&CastleDestroyer::OnCastleDamaged>(this);
}

void CastleDestroyer::OnDestroy() {
    Unsubscribe();
    if (castleHealth) {
        castleHealth->OnDamaged.Remove<&CastleDestroyer::OnCastleDamaged>(this);
    }
}

void CastleDestroyer::SetParticles(const Particles& list) {
    // Only a destroyer that has been created hears its pieces.
    const bool created = static_cast<bool>(castleHealth);
    // Unsubscribe walks the current list, so it has to run before the list is replaced; afterwards
    // the old pieces could no longer be reached and would keep their handlers.
    if (created) {
        Unsubscribe();
    }
    particles = list;
    if (created) {
        Subscribe();
    }
}

void CastleDestroyer::Subscribe() {
    // Counts entries, including those whose piece is gone; OnParticleDead then takes off one per
    // death.
    aliveParticlesCount = static_cast<int32_t>(particles.size());
    for (const Platform::Ref<HealthComponent>& particle : particles) {
        if (HealthComponent* health = particle.Get()) {
            health->OnDamaged.Add<&CastleDestroyer::OnParticleDamaged>(this);
            health->OnDead.Add<&CastleDestroyer::OnParticleDead>(this);
        }
    }
}

void CastleDestroyer::Unsubscribe() {
    for (const Platform::Ref<HealthComponent>& particle : particles) {
        if (HealthComponent* health = particle.Get()) {
            health->OnDamaged.Remove<&CastleDestroyer::OnParticleDamaged>(this);
            health->OnDead.Remove<&CastleDestroyer::OnParticleDead>(this);
        }
    }
}

void CastleDestroyer::OnParticleDamaged(HealthComponent&, Platform::SceneObject*, float) {
    isNeedapplyAverageHP = true;
}

void CastleDestroyer::OnParticleDead(HealthComponent&, Platform::SceneObject*) {
    --aliveParticlesCount;
}

// With no pieces there is nothing to bring in step, so no destruction is ever asked for.
void CastleDestroyer::OnCastleDamaged(HealthComponent& sender, Platform::SceneObject*, float) {
    const float percent = sender.GetClipedHpPercent();
    // With 70% of the health left, percent is 0.7 and the timeline is set to about 0.3. If the
    // pieces average 0.8, a piece is due; at an average of 0.6 they already look worse than the
    // castle and none is asked for.
    timelineModule.SetTime(1.0F - percent);
    if (!isNeedEqualizeHPs && !particles.empty() && percent < averageParticlesHpPercent) {
        isNeedEqualizeHPs = true;
    }
}

// After the frame's updates, so the hits of one frame end in one piece at most.
void CastleDestroyer::LateUpdate() {
    if (isNeedapplyAverageHP) {
        ApplyAverageHP();
    }
    if (isNeedEqualizeHPs) {
        DestroyRandomParticle();
        // The average is taken again right after the death, so the next hit on the castle is
        // compared with the pieces as they are now.
        ApplyAverageHP();
        isNeedEqualizeHPs = false;
    }
}

// Dead pieces stay in the draw: a castle that has lost most of its pieces loses the rest
// more slowly.
void CastleDestroyer::DestroyRandomParticle() {
    if (particles.empty()) {
        return;
    }
    const int32_t index = Platform::Random::Range(0, static_cast<int32_t>(particles.size()));
    // The damage equals the piece's remaining health, with this object given as its source. If the
    // piece of the drawn entry is gone, nothing dies this time.
    if (HealthComponent* particle = particles[static_cast<size_t>(index)].Get()) {
        particle->GiveDamage(&GetSceneObject(), particle->HP());
    }
}

// A piece that is gone counts as dead; with no pieces the average stays where it was.
void CastleDestroyer::ApplyAverageHP() {
    isNeedapplyAverageHP = false;
    if (particles.empty()) {
        return;
    }
    // Four entries at 1, 1, 0.5 and one gone give 2.5 / 4 = 0.625, since the divisor is the full
    // entry count.
    float sum = 0.0F;
    for (const Platform::Ref<HealthComponent>& particle : particles) {
        if (const HealthComponent* health = particle.Get()) {
            sum += health->GetClipedHpPercent();
        }
    }
    averageParticlesHpPercent = sum / static_cast<float>(particles.size());
}

void CastleDestroyer::Renew() {
    for (const Platform::Ref<HealthComponent>& particle : particles) {
        if (HealthComponent* health = particle.Get()) {
            RenewParticle(*health);
        }
    }
    for (const Platform::Ref<SegmentDestroyer>& ref : timelineModule.segments) {
        SegmentDestroyer* segment = ref.Get();
        if (segment == nullptr) {
            continue;
        }
        segment->Renew();
        for (const Platform::Ref<HealthComponent>& particle : segment->particles) {
            if (HealthComponent* health = particle.Get()) {
                RenewParticle(*health);
            }
        }
    }
    for (const TimelineModule::FireInfo& fire : timelineModule.fireInfos) {
        if (VORKEngine::SpecialEffect* effect = fire.specialEffect.Get()) {
            effect->Kill();
        }
    }
    // Written after the resets, so anything the handlers changed while the pieces were being
    // renewed is overwritten.
    aliveParticlesCount = static_cast<int32_t>(particles.size());
    averageParticlesHpPercent = 1.0F;
    isNeedapplyAverageHP = false;
    isNeedEqualizeHPs = false;
}

// Health first: the reactions put back what the piece's death and damage changed.
void CastleDestroyer::RenewParticle(HealthComponent& particle) {
    particle.ResetHp();
    // Both reactions are optional; a piece with neither only gets its health back.
    if (auto* fallen = particle.GetComponent<DestroySystem::RigitbodyParticle>()) {
        fallen->Renew();
    }
    if (auto* shrunk = particle.GetComponent<DestroySystem::ScalerParticle>()) {
        shrunk->Renew();
    }
}
