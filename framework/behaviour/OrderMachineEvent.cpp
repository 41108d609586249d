#include "framework/behaviour/OrderMachineEvent.h"

namespace VORKEngine::OrderSystem {

int32_t OrderMachineEvent::GetListenersCount(std::type_index orderType) const {
    const ListenerList* list = FindEqual(orderType);
    return list != nullptr ? static_cast<int32_t>(list->Count()) : 0;
}

OrderMachineEvent::ListenerList* OrderMachineEvent::FindEqual(std::type_index orderType) const {
    // By the address of the name first, as Find goes by the address of the type information.
    for (const Entry& entry : lists_) {
        if (entry.type->name() == orderType.name()) {
            return entry.list.get();
        }
    }
    for (const Entry& entry : lists_) {
        if (std::type_index(*entry.type) == orderType) {
            return entry.list.get();
        }
    }
    return nullptr;
}

}  // namespace VORKEngine::OrderSystem
