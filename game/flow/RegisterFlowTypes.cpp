/*
 * Registers the flow components in one call, together with the unit kind enum that GameManager's
 * unitsQueue is made of.
 */
#include "game/flow/RegisterFlowTypes.h"

#include "game/flow/GameManager.h"
#include "game/flow/GlobalAI.h"
#include "game/flow/Income.h"
#include "game/flow/King.h"
#include "game/flow/LocationWinScene.h"
#include "game/flow/UnitEnterTrigger.h"
#include "platform/reflection/TypeRegistry.h"

void RegisterFlowTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<GameManager, GameManager::Unit, GlobalAI, Income, UnitEnterTrigger, King,
                       LocationWinScene>();
}
