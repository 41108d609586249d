/*
 * Fells a group of pieces by killing the health of each one, skipping empty references.
 */
#include "game/castle/SegmentDestroyer.h"

void SegmentDestroyer::Describe(Platform::TypeBuilder<SegmentDestroyer>& t) {
    t.Name("SegmentDestroyer")
        .Field<&SegmentDestroyer::particles>("particles")
        .Field<&SegmentDestroyer::isDestroyed>("isDestroyed", Platform::Visibility::Private)
        .Method<&SegmentDestroyer::DestroySegment>("DestroySegment");
}

void SegmentDestroyer::DestroySegment() {
    // Set before the kills, so whatever runs during them already sees the segment as destroyed.
    isDestroyed = true;
    for (const Platform::Ref<VORKEngine::HealthComponent>& particle : particles) {
        if (VORKEngine::HealthComponent* health = particle.Get()) {
            health->Kill(&GetSceneObject());
        }
    }
}
