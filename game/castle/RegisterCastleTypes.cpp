/*
 * Hands the castle's component types to the type registry in one call, with the two types nested
 * in CastleDestroyer. A new castle type needs an entry in this list as well as its own Describe.
 */
#include "game/castle/RegisterCastleTypes.h"

#include "game/castle/AnimatorParticle.h"
#include "game/castle/Castle.h"
#include "game/castle/CastleDestroyer.h"
#include "game/castle/Door.h"
#include "game/castle/ParticleParticle.h"
#include "game/castle/RigitbodyParticle.h"
#include "game/castle/ScalerParticle.h"
#include "game/castle/SegmentDestroyer.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterCastleTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<Castle, Door, CastleDestroyer, CastleDestroyer::TimelineModule,
                       CastleDestroyer::TimelineModule::FireInfo, SegmentDestroyer,
                       DestroySystem::AnimatorParticle, DestroySystem::ParticleParticle,
                       DestroySystem::RigitbodyParticle, DestroySystem::ScalerParticle>();
}
