/*
 * Hands out one shared session per currency, kept in a table under the asset reference and made
 * when a lookup finds none.
 */
#include "framework/economy/CurrencySystem.h"

namespace VORKEngine {

void CurrencySystem::Describe(Platform::TypeBuilder<CurrencySystem>& t) {
    t.Name("VORKEngine.CurrencySystem");
}

std::shared_ptr<CurrencySession> CurrencySystem::GetCurrencySession(CurrencyType& currencyType) {
    const Platform::Ref<CurrencyType> key(currencyType);
    std::shared_ptr<CurrencySession> session;
    if (!sessions.TryGetValue(key, session)) {
        session = std::make_shared<CurrencySession>(currencyType);
        sessions.Add(key, session);
    }
    return session;
}

// A counter that holds the old session no longer hears amounts added through the fresh one.
void CurrencySystem::ClearSession(CurrencyType& currencyType) {
    sessions.Remove(Platform::Ref<CurrencyType>(currencyType));
}

void CurrencySystem::ClearSessions() {
    sessions.Clear();
}

}  // namespace VORKEngine
