#include "game/RegisterGameTypes.h"

#include "game/AttachModule.h"
#include "game/BowWeapon.h"
#include "game/Collide2DEvents.h"
#include "game/Collide3DEvents.h"
#include "game/GameConstants.h"
#include "game/GameRegion2D.h"
#include "game/Helicopter.h"
#include "game/HelicopterAnimations.h"
#include "game/JoyComponent.h"
#include "game/Missle.h"
#include "game/OpeningOrders.h"
#include "game/ParticleStarter.h"
#include "game/Ram.h"
#include "game/RamWeapon.h"
#include "game/Rammer.h"
#include "game/Rogue.h"
#include "game/Shooter.h"
#include "game/TransformEvents.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterGameTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<GameRegion2D, Collide2DEvents, Collide3DEvents, TransformEvents,
                       ParticleStarter, ParticleStarter::ParticleGroup, JoyComponent, AttachModule,
                       AttachModule::PointInfo, AttachModule::PointState, Ram, Rammer, RamWeapon,
                       OpeningOrders, Shooter, Rogue, Helicopter, HelicopterAnimations, BowWeapon,
                       BowWeapon::Tier, Missle, Missle::State, GameConstants>();
}
