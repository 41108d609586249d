#include "framework/units/RegisterUnitsTypes.h"

#include "framework/units/ArmorComponent.h"
#include "framework/units/DamageAbsorptionMather.h"
#include "framework/units/FractionComponent.h"
#include "framework/units/HealthComponent.h"
#include "framework/units/ISpawner.h"
#include "framework/units/MoveComponent.h"
#include "framework/units/ObjectID.h"
#include "framework/units/OwnerController.h"
#include "framework/units/TagComponent.h"
#include "framework/units/UniqueIDAttribute.h"
#include "framework/units/UniqueIDStore.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterUnitsTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<ISpawner, HealthComponent, ArmorComponent, DamageAbsorptionMather, ObjectID,
                       UniqueIDAttribute, UniqueIDStore, FractionSystem::FractionComponent,
                       FractionSystem::OwnerController, TagComponent, MoveComponent>();
}

}  // namespace VORKEngine
