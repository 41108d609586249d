#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/core/Message.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace VORKEngine::MessageSystem {

template <class T>
concept MessageType = std::is_base_of_v<Message, T>;

// A message bus: a message goes to the listeners registered for exactly the type it is sent
// as, after the listeners that hear every message.
class Messager {
public:
    template <class TMessgae>
    using CallbackHandler = Platform::Delegate<void(const TMessgae&)>;
    using NoSortCallbackHandler = Platform::Delegate<void(const Message&)>;

    // Hears every message, before the typed listeners.
    Platform::Event<const Message&> OnNoSortInvoke;

    template <MessageType TMessgae>
    void AddListener(const CallbackHandler<TMessgae>& listener) {
        auto& slot = listeners_[typeid(TMessgae)];
        if (slot == nullptr) {
            slot = std::make_unique<Listeners<TMessgae>>();
        }
        static_cast<Listeners<TMessgae>&>(*slot).callbacks.Add(listener);
    }

    // Removes the earliest occurrence; the type is forgotten once it has no listeners left.
    template <MessageType TMessgae>
    void RemoveListener(const CallbackHandler<TMessgae>& listener) {
        const auto found = listeners_.find(typeid(TMessgae));
        if (found == listeners_.end()) {
            return;
        }
        auto& callbacks = static_cast<Listeners<TMessgae>&>(*found->second).callbacks;
        callbacks.RemoveFirst(listener);
        if (!callbacks.HasSubscribers()) {
            listeners_.erase(found);
        }
    }

    void AddNoSortListener(const NoSortCallbackHandler& listener) { OnNoSortInvoke.Add(listener); }
    void RemoveNoSortListener(const NoSortCallbackHandler& listener) {
        OnNoSortInvoke.Remove(listener);
    }

    // The typed listeners are those of TMessgae as named by the call, not of the message's
    // runtime type. Each list is read once: changes made while it runs apply to the next send.
    // Sending a type nobody listens to is not an error.
    template <MessageType TMessgae>
    void Send(const TMessgae& message) {
        OnNoSortInvoke.Invoke(message);
        const auto found = listeners_.find(typeid(TMessgae));
        if (found != listeners_.end()) {
            static_cast<const Listeners<TMessgae>&>(*found->second).callbacks.Invoke(message);
        }
    }

    int32_t GetListenersCount(std::type_index messageType) const;

private:
    struct TypedListeners {
        virtual ~TypedListeners() = default;
        virtual size_t Count() const = 0;
    };

    template <class TMessgae>
    struct Listeners final : TypedListeners {
        size_t Count() const override { return callbacks.Count(); }
        Platform::Event<const TMessgae&> callbacks;
    };

    std::unordered_map<std::type_index, std::unique_ptr<TypedListeners>> listeners_;
};

}  // namespace VORKEngine::MessageSystem
