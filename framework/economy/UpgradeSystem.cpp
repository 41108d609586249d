/*
 * Looks a session up by its upgrade and makes one on a miss, so repeated requests share one
 * object; clearing only drops dictionary entries.
 */
#include "framework/economy/UpgradeSystem.h"

namespace VORKEngine {

void UpgradeSystem::Describe(Platform::TypeBuilder<UpgradeSystem>& t) {
    t.Name("VORKEngine.UpgradeSystem");
}

std::shared_ptr<UpgradeSession> UpgradeSystem::GetUpgradeSession(Upgrade& upgrade) {
    const Platform::Ref<Upgrade> key(upgrade);
    std::shared_ptr<UpgradeSession> session;
    if (!sessions.TryGetValue(key, session)) {
        // Stored before it is returned, so the dictionary and the caller share ownership.
        session = std::make_shared<UpgradeSession>(upgrade);
        sessions.Add(key, session);
    }
    return session;
}

void UpgradeSystem::ClearSession(Upgrade& upgrade) {
    sessions.Remove(Platform::Ref<Upgrade>(upgrade));
}

void UpgradeSystem::ClearSessions() {
    sessions.Clear();
}

}  // namespace VORKEngine
