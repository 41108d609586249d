#pragma once

#include <string>

#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace Tests {

// A state callback that logs its label and then runs its action, if any.
using Probe = EventNote<>;

// The pre, update and post probes of one state, logging "<state>.pre" and so on.
struct StateProbes {
    StateProbes(EventLog& log, const std::string& state)
        : pre(log, state + ".pre"), update(log, state + ".update"), post(log, state + ".post") {}

    // Registers all three on any machine with AddStateListeners.
    template <class Machine, class State>
    void AddTo(Machine& machine, State state) {
        machine.AddStateListeners(state, pre.Callback(), update.Callback(), post.Callback());
    }

    Probe pre;
    Probe update;
    Probe post;
};

}  // namespace Tests
