/*
 * Counts the typed listeners of exactly one type; catch-all listeners are left out, and an unknown
 * type gives 0.
 */
#include "framework/core/Messager.h"

namespace VORKEngine::MessageSystem {

int32_t Messager::GetListenersCount(std::type_index messageType) const {
    const auto found = listeners_.find(messageType);
    return found != listeners_.end() ? static_cast<int32_t>(found->second->Count()) : 0;
}

}  // namespace VORKEngine::MessageSystem
