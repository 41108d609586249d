#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Event.h"

namespace VORKEngine::StateSystem {

// A callback of a state; an empty one stands for "none".
using StateCallback = Platform::Delegate<void()>;

// What runs for one state: pre on entering it, update each frame while it is current, post on
// leaving it.
class StateActions {
public:
    StateActions() = default;
    StateActions(const StateCallback& pre, const StateCallback& update, const StateCallback& post);

    // Appends each callback that is set; empty ones leave their list as it is.
    void Add(const StateCallback& pre, const StateCallback& update, const StateCallback& post);
    // Removes the most recent occurrence of each callback that is set.
    void Remove(const StateCallback& pre, const StateCallback& update, const StateCallback& post);

    Platform::Event<> pre;
    Platform::Event<> update;
    Platform::Event<> post;
};

}  // namespace VORKEngine::StateSystem
