/*
 * Hands the library's reflected types to the shared type registry in one call.
 */
#include "framework/economy/RegisterEconomyTypes.h"

#include "framework/economy/BigValueFormat.h"
#include "framework/economy/CurrencyCounterUI.h"
#include "framework/economy/CurrencyGrant.h"
#include "framework/economy/CurrencySystem.h"
#include "framework/economy/CurrencyType.h"
#include "framework/economy/DefaultExperienceMather.h"
#include "framework/economy/ExperienceMather.h"
#include "framework/economy/ExperienceSystem.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeButton.h"
#include "framework/economy/UpgradeSystem.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

// A new component or asset has to join this list before content can name it. CurrencySession is
// not in it: sessions are made in code by the currency system and have no Describe.
void RegisterEconomyTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<CurrencyType, CurrencySystem, CurrencyCounterUI, CurrencyGrant,
                       BigValueFormat, Upgrade, UpgradeSystem, UpgradeButton, ExperienceMather,
                       DefaultExperienceMather, ExperienceSystem>();
}

}  // namespace VORKEngine
