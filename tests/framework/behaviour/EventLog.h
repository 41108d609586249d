#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/behaviour/StateActions.h"

namespace Tests {

using Events = std::vector<std::string>;

// What fired, in order, so order tests compare against a table.
class EventLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    // The entries so far; the log starts over.
    Events Take() { return std::exchange(entries_, {}); }

private:
    Events entries_;
};

// A state callback that logs its label and then runs its action, if any. Each probe is its own
// receiver, so probes compare by identity like the callbacks of distinct components.
class Probe {
public:
    Probe(EventLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    VORKEngine::StateSystem::StateCallback Callback() {
        return VORKEngine::StateSystem::StateCallback::Bind<&Probe::Run>(this);
    }

    std::function<void()> action;

private:
    void Run() {
        log_.Add(label_);
        if (action) {
            action();
        }
    }

    EventLog& log_;
    std::string label_;
};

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
