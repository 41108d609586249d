#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/behaviour/Order.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace VORKEngine::OrderSystem {

// Listeners by exact order class: an order is heard only by the listeners of its own runtime
// class, never by those of a base class. Each announcement calls the class's listeners as they
// were when it began, so a listener may add or remove listeners, even of the class being
// announced, and may start a nested announcement; changes count from the next announcement.
class OrderMachineEvent {
public:
    template <class TOrder>
    using CallbackHandler = Platform::Delegate<void(const TOrder&)>;

    template <class TOrder>
    void AddListener(const CallbackHandler<TOrder>& listener) {
        static_assert(std::is_base_of_v<Order, TOrder>, "listeners hear orders");
        Listeners<TOrder>* list = static_cast<Listeners<TOrder>*>(Find(typeid(TOrder)));
        if (list == nullptr) {
            auto created = std::make_unique<Listeners<TOrder>>();
            list = created.get();
            lists_.push_back({&typeid(TOrder), std::move(created)});
        }
        list->event.Add(listener);
    }

    // Removes the most recent occurrence; a listener not registered changes nothing.
    template <class TOrder>
    void RemoveListener(const CallbackHandler<TOrder>& listener) {
        if (auto* list = static_cast<Listeners<TOrder>*>(Find(typeid(TOrder)))) {
            list->event.Remove(listener);
        }
    }

    // Calls the listeners of the order's own runtime class, in registration order.
    void Invoke(const Order& order) const {
        if (const ListenerList* list = Find(typeid(order))) {
            list->Invoke(order);
        }
    }

    // Listeners of exactly this class.
    int32_t GetListenersCount(std::type_index orderType) const;

private:
    class ListenerList {
    public:
        virtual ~ListenerList() = default;
        virtual void Invoke(const Order& order) const = 0;
        virtual size_t Count() const = 0;
    };

    template <class TOrder>
    class Listeners final : public ListenerList {
    public:
        // Only reached for orders whose runtime class is exactly TOrder.
        void Invoke(const Order& order) const override {
            event.Invoke(static_cast<const TOrder&>(order));
        }
        size_t Count() const override { return event.Count(); }

        Platform::Event<const TOrder&> event;
    };

    struct Entry {
        const std::type_info* type;
        std::unique_ptr<ListenerList> list;
    };

    // A class is found by the address of its type information, which it has once here;
    // comparing in full, as a class whose type information came twice would need, is left to
    // a miss.
    ListenerList* Find(const std::type_info& orderType) const {
        for (const Entry& entry : lists_) {
            if (entry.type == &orderType) {
                return entry.list.get();
            }
        }
        return FindEqual(orderType);
    }
    ListenerList* FindEqual(std::type_index orderType) const;

    // A class keeps its entry once it has had a listener, so an announcement in progress never
    // loses the list it walks; an empty entry counts as no listeners.
    std::vector<Entry> lists_;
};

}  // namespace VORKEngine::OrderSystem
