#pragma once

#include <memory>

#include "framework/containers/SerializableDictionary.h"
#include "framework/core/ScSingleton.h"
#include "framework/economy/Upgrade.h"
#include "framework/economy/UpgradeSession.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Holds the one session of each upgrade, made on first request. Nothing is saved: every run
// starts at level 0.
class UpgradeSystem : public Singletons::ScSingleton<UpgradeSystem> {
public:
    VORK_REFLECT_OBJECT(UpgradeSystem, ::Platform::SceneComponent)

    // The same session for the same upgrade until it is cleared.
    std::shared_ptr<UpgradeSession> GetUpgradeSession(Upgrade& upgrade);
    // Forgets the session without resetting it: its holders keep using it, and the next
    // request makes a fresh one at level 0.
    void ClearSession(Upgrade& upgrade);
    void ClearSessions();

private:
    SerializableDictionary<Platform::Ref<Upgrade>, std::shared_ptr<UpgradeSession>> sessions;
};

}  // namespace VORKEngine
