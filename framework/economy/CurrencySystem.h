#pragma once

#include <memory>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/ScSingleton.h"
#include "framework/economy/CurrencySession.h"
#include "framework/economy/CurrencyType.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Holds the one session of each currency, made on first request. Nothing is saved: every run
// starts without sessions.
class CurrencySystem : public Singletons::ScSingleton<CurrencySystem> {
public:
    VORK_REFLECT_OBJECT(CurrencySystem, ::Platform::SceneComponent)

    using SessionTable =
        SerializableDictionary<Platform::Ref<CurrencyType>, std::shared_ptr<CurrencySession>>;

    // The same session for the same currency until it is cleared; a new one starts at 0.
    std::shared_ptr<CurrencySession> GetCurrencySession(CurrencyType& currencyType);
    // In the order the sessions were made; making or clearing one fails a running walk.
    SessionTable::ValueEnumerator GetSessions() const { return sessions.Values(); }
    // Forgets the session without resetting it or dropping its listeners: its holders keep
    // using it, and the next request makes a fresh one.
    void ClearSession(CurrencyType& currencyType);
    void ClearSessions();

private:
    SessionTable sessions;
};

}  // namespace VORKEngine
