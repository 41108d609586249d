/*
 * Hands the reflected types of the units library to the shared TypeRegistry in a single call. Each
 * type supplies its own name and fields through its Describe method, so this list decides just
 * which types are registered.
 */
#include "framework/units/RegisterUnitsTypes.h"

#include "framework/units/ArmorComponent.h"
#include "framework/units/AttackComponent.h"
#include "framework/units/AttackTargetComponent.h"
#include "framework/units/Buff.h"
#include "framework/units/BuffController.h"
#include "framework/units/BuffData.h"
#include "framework/units/DamageAbsorptionMather.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/HealthComponent.h"
#include "framework/units/ISpawner.h"
#include "framework/units/ModifiedDoubleStat.h"
#include "framework/units/ModifiedFloatStat.h"
#include "framework/units/MoveComponent.h"
#include "framework/units/ObjectID.h"
#include "framework/units/OwnerController.h"
#include "framework/units/Projectile.h"
#include "framework/units/StatsComponent.h"
#include "framework/units/TagComponent.h"
#include "framework/units/UniqueIDAttribute.h"
#include "framework/units/UniqueIDStore.h"
#include "framework/units/Weapon.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

// A new component needs an entry here as well as its include, or this call leaves it unregistered.
// Abstract types such as Weapon are listed too, while plain value structs such as OwnerInfo and
// StatModifier are not.
void RegisterUnitsTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<ISpawner, HealthComponent, ArmorComponent, DamageAbsorptionMather, ObjectID,
                       UniqueIDAttribute, UniqueIDStore, FractionSystem::FractionComponent,
                       FractionSystem::OwnerController, TagComponent, MoveComponent,
                       BuffSystem::ModifiedFloatStat, BuffSystem::ModifiedDoubleStat,
                       BuffSystem::StatsComponent, BuffSystem::Buff, BuffSystem::BuffData,
                       BuffSystem::BuffController, Weapon, Projectile, AttackTargetComponent,
                       AttackComponent>();
}

}  // namespace VORKEngine
