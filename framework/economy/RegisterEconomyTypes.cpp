#include "framework/economy/RegisterEconomyTypes.h"

#include "framework/economy/BigValueFormat.h"
#include "framework/economy/CurrencyCounterUI.h"
#include "framework/economy/CurrencySystem.h"
#include "framework/economy/CurrencyType.h"
#include "platform/reflection/TypeRegistry.h"

namespace VORKEngine {

void RegisterEconomyTypes() {
    Platform::TypeRegistry::Instance()
        .RegisterTypes<CurrencyType, CurrencySystem, CurrencyCounterUI, BigValueFormat>();
}

}  // namespace VORKEngine
