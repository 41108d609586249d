#pragma once

#include "framework/behaviour/StateActions.h"
#include "framework/behaviour/StateTable.h"
#include "platform/core/Event.h"

namespace VORKEngine::Utils {

template <class T = void>
class LocalStateMachine;

// The common base of the local machines, whatever their key: LocalStateMachine<>.
template <>
class LocalStateMachine<void> {
public:
    virtual ~LocalStateMachine() = default;

protected:
    LocalStateMachine() = default;
};

// A state machine keyed by values of T (normally an enumeration) that lives inside another
// component, which drives it by calling Update. All three states start at T{}.
template <class T>
class LocalStateMachine : public LocalStateMachine<> {
public:
    using StateChangedHandler = typename Platform::Event<T>::Handler;

    T NextState() const { return nextState_; }
    void NextState(T state) { nextState_ = state; }
    T CurrentState() const { return currentState_; }
    void CurrentState(T state) { currentState_ = state; }
    T OldState() const { return oldState_; }
    void OldState(T state) { oldState_ = state; }

    void AddStateListeners(T state, const StateSystem::StateCallback& pre = {},
                           const StateSystem::StateCallback& update = {},
                           const StateSystem::StateCallback& post = {}) {
        states_.AddStateListeners(state, pre, update, post);
    }
    void RemoveStateListeners(T state, const StateSystem::StateCallback& pre = {},
                              const StateSystem::StateCallback& update = {},
                              const StateSystem::StateCallback& post = {}) {
        states_.RemoveStateListeners(state, pre, update, post);
    }

    // Raises OnCurrenStateChanged, runs the current state's post, makes `state` current and
    // runs its pre; setting the current state again leaves and re-enters it. Asked for from
    // inside the post callbacks, it only retargets the change in progress, which would
    // otherwise run those post callbacks again and end in T{}.
    void SetNextState(T state) {
        OnCurrenStateChanged.Invoke(state);
        nextState_ = state;
        if (leaving_) {
            return;
        }
        leaving_ = true;
        try {
            states_.RunPost(currentState_);
        } catch (...) {
            leaving_ = false;
            throw;
        }
        leaving_ = false;
        oldState_ = currentState_;
        currentState_ = nextState_;
        states_.RunPre(currentState_);
        nextState_ = T{};
    }

    // Runs the current state's update callbacks.
    void Update() { states_.RunUpdate(currentState_); }

    // Back to T{} everywhere, silently: no callback, no event.
    void Reset() {
        nextState_ = T{};
        currentState_ = T{};
        oldState_ = T{};
    }

    Platform::Event<T> OnCurrenStateChanged;

private:
    T nextState_{};
    T currentState_{};
    T oldState_{};
    StateSystem::StateTable<T> states_;
    bool leaving_ = false;
};

}  // namespace VORKEngine::Utils
