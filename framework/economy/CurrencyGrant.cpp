/*
 * Pays the authored amount into the currency's shared session on Awake, on top of what it already
 * holds; listeners hear it as a change without animation.
 */
#include "framework/economy/CurrencyGrant.h"

#include "framework/economy/CurrencySession.h"
#include "platform/core/Errors.h"

namespace VORKEngine {

void CurrencyGrant::Describe(Platform::TypeBuilder<CurrencyGrant>& t) {
    t.Name("VORKEngine.CurrencyGrant")
        .Field<&CurrencyGrant::currency>("currency")
        .Field<&CurrencyGrant::amount>("amount");
}

void CurrencyGrant::Awake() {
    if (!currency) {
        throw Platform::ArgumentNullException("currency");
    }
    currency->GetSession()->AddValue(amount, false);
}

}  // namespace VORKEngine
