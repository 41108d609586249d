/*
 * Describes the currency asset to reflection and forwards GetSession to the currency system, so
 * the asset itself stores no amount.
 */
#include "framework/economy/CurrencyType.h"

#include "framework/economy/CurrencySystem.h"

namespace VORKEngine {

void CurrencyType::Describe(Platform::TypeBuilder<CurrencyType>& t) {
    t.Name("VORKEngine.CurrencyType").Field<&CurrencyType::icon>("icon");
}

std::shared_ptr<CurrencySession> CurrencyType::GetSession() {
    return CurrencySystem::Instance().GetCurrencySession(*this);
}

}  // namespace VORKEngine
