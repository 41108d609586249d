#pragma once

#include <cstdint>
#include <vector>

#include "framework/presentation/SpecialEffect.h"
#include "framework/units/HealthComponent.h"
#include "game/castle/SegmentDestroyer.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

// Keeps the castle's breakable pieces in step with its health: after a frame in which the
// castle was hurt more than its pieces look hurt, one random piece dies; thresholds of the
// damage taken bring down whole segments and light fires.
class CastleDestroyer : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(CastleDestroyer, ::Platform::SceneComponent)

    using Particles = std::vector<Platform::Ref<VORKEngine::HealthComponent>>;

    // What falls and burns as the castle's lost health passes its thresholds.
    struct TimelineModule {
        VORK_REFLECT_STRUCT(TimelineModule)

        struct FireInfo {
            VORK_REFLECT_STRUCT(FireInfo)

            // Fraction of the castle's health lost at which the fire starts.
            float key = 0.0F;
            Platform::Ref<VORKEngine::SpecialEffect> specialEffect;
        };

        // value is the fraction of the castle's health lost, 0 to 1. Every segment and fire up
        // to the first threshold not reached: segments fall once, fires are shown again.
        void SetTime(float value);

        std::vector<FireInfo> fireInfos;
        std::vector<Platform::Ref<SegmentDestroyer>> segments;
        // Increasing; key i is segment i's threshold.
        std::vector<float> keys;
    };

    // Takes a copy. Once created, the destroyer hears the new pieces instead of the old ones.
    void SetParticles(const Particles& list);
    const Particles& GetParticles() const { return particles; }
    int32_t AliveParticlesCount() const { return aliveParticlesCount; }
    float AverageParticlesHpPercent() const { return averageParticlesHpPercent; }

    // The castle as it was made: every piece (its segments' too) alive and back in place, no
    // segment down, every fire put out, nothing pending for the end of the frame.
    void Renew();

    TimelineModule timelineModule;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnParticleDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                           float damage);
    void OnParticleDead(VORKEngine::HealthComponent& sender, Platform::SceneObject* killingUnit);
    void OnCastleDamaged(VORKEngine::HealthComponent& sender, Platform::SceneObject* damagingUnit,
                         float damage);
    void ApplyAverageHP();
    void DestroyRandomParticle();
    static void RenewParticle(VORKEngine::HealthComponent& particle);

    Particles particles;
    int32_t aliveParticlesCount = 0;
    Platform::Ref<VORKEngine::HealthComponent> castleHealth;
    bool isNeedapplyAverageHP = false;
    bool isNeedEqualizeHPs = false;
    float averageParticlesHpPercent = 1.0F;
};
