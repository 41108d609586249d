#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"

namespace Platform {

template <class Signature>
class Delegate;

// A callback that is a receiver pointer plus a function, small enough to copy by value and
// comparable by identity: two delegates are equal when they call the same function on the
// same receiver. It never allocates and never owns the receiver.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using FunctionPointer = R (*)(Args...);

    Delegate() = default;

    // Binds a free function or a captureless lambda chosen at run time; its identity is the
    // pointer, so binding the same function twice compares equal.
    explicit Delegate(FunctionPointer function) : stub_(&CallPointer) {
        target_.function = function;
        if (function == nullptr) {
            throw ArgumentNullException("function");
        }
    }

    // Binds a member function (const ones too) of `receiver`; the receiver must outlive
    // every call.
    template <auto F, class C>
    requires std::is_invocable_r_v<R, decltype(F), C*, Args...>
    static Delegate Bind(C* receiver) {
        if (receiver == nullptr) {
            throw ArgumentNullException("receiver");
        }
        Delegate delegate;
        delegate.target_.receiver = const_cast<void*>(static_cast<const void*>(receiver));
        // Bound through a const or a mutable pointer, it is the same callback.
        delegate.stub_ = &CallMember<F, std::remove_const_t<C>>;
        return delegate;
    }

    // Binds a free or static function known at compile time.
    template <auto F>
    requires std::is_invocable_r_v<R, decltype(F), Args...>
    static Delegate Bind() {
        Delegate delegate;
        delegate.stub_ = &CallFree<F>;
        return delegate;
    }

    explicit operator bool() const { return stub_ != nullptr; }

    // The target goes to the stub by value, so the call may overwrite or free this delegate
    // (an event's list that grows during its dispatch moves its delegates).
    R operator()(Args... args) const { return stub_(target_, std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        if (stub_ != other.stub_) {
            return false;
        }
        return stub_ == &CallPointer ? target_.function == other.target_.function
                                     : target_.receiver == other.target_.receiver;
    }

private:
    // Which member is live follows from the stub: CallPointer reads function, the rest
    // receiver.
    union Target {
        void* receiver;
        FunctionPointer function;
    };
    // The target and the arguments go by value, as the signature has them, so a number or a
    // receiver travels in a register rather than through memory.
    using Stub = R (*)(Target, Args...);

    template <auto F, class C>
    static R CallMember(Target target, Args... args) {
        C* receiver = static_cast<C*>(target.receiver);
        if constexpr (std::is_member_function_pointer_v<decltype(F)>) {
            // A direct call, which the compiler may inline here, as it does not through invoke.
            return static_cast<R>((receiver->*F)(std::forward<Args>(args)...));
        } else {
            return static_cast<R>(std::invoke(F, receiver, std::forward<Args>(args)...));
        }
    }

    template <auto F>
    static R CallFree(Target, Args... args) {
        return static_cast<R>(std::invoke(F, std::forward<Args>(args)...));
    }

    static R CallPointer(Target target, Args... args) {
        return target.function(std::forward<Args>(args)...);
    }

    Target target_{};
    Stub stub_ = nullptr;
};

}  // namespace Platform
