/*
 * Makes the region components and the nested ParticleGroup struct known to the shared type
 * registry in one call. The struct has its own entry beside its owner, ParticleStarter.
 */
#include "game/regions/RegisterRegionTypes.h"

#include "game/regions/Collide2DEvents.h"
#include "game/regions/Collide3DEvents.h"
#include "game/regions/GameRegion2D.h"
#include "game/regions/ParticleStarter.h"
#include "game/regions/TransformEvents.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterRegionTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<GameRegion2D, Collide2DEvents, Collide3DEvents, TransformEvents,
                       ParticleStarter, ParticleStarter::ParticleGroup>();
}
