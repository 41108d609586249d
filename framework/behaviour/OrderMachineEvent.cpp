#include "framework/behaviour/OrderMachineEvent.h"

namespace VORKEngine::OrderSystem {

void OrderMachineEvent::Invoke(const Order& order) const {
    if (const ListenerList* list = Find(typeid(order))) {
        list->Invoke(order);
    }
}

int32_t OrderMachineEvent::GetListenersCount(std::type_index orderType) const {
    const ListenerList* list = Find(orderType);
    return list != nullptr ? static_cast<int32_t>(list->Count()) : 0;
}

OrderMachineEvent::ListenerList* OrderMachineEvent::Find(std::type_index orderType) const {
    // A class is found by the address of its name, which it has once here; comparing names
    // in full, as a class whose type information came twice would need, is left to a miss.
    for (const auto& [type, list] : lists_) {
        if (type.name() == orderType.name()) {
            return list.get();
        }
    }
    for (const auto& [type, list] : lists_) {
        if (type == orderType) {
            return list.get();
        }
    }
    return nullptr;
}

}  // namespace VORKEngine::OrderSystem
