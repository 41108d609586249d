/*
 * Hands the army's types, along with nested ones such as AttachModule::PointInfo and
 * BowWeapon::Tier, to the shared TypeRegistry in a single call. A new army type has to be added to
 * this list to be registered with the others.
 */
#include "game/army/RegisterArmyTypes.h"

#include "game/army/AttachModule.h"
#include "game/army/BowWeapon.h"
#include "game/army/GameConstants.h"
#include "game/army/Helicopter.h"
#include "game/army/HelicopterAnimations.h"
#include "game/army/JoyComponent.h"
#include "game/army/Missle.h"
#include "game/army/Ram.h"
#include "game/army/RamWeapon.h"
#include "game/army/Rammer.h"
#include "game/army/Rogue.h"
#include "game/army/Shooter.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterArmyTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<JoyComponent, AttachModule, AttachModule::PointInfo,
                       AttachModule::PointState, Ram, Rammer, RamWeapon, Shooter, Rogue, Helicopter,
                       HelicopterAnimations, BowWeapon, BowWeapon::Tier, Missle, Missle::State,
                       GameConstants>();
}
