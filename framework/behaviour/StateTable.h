#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "framework/behaviour/StateActions.h"

namespace VORKEngine::StateSystem {

// The callbacks of every registered state of a machine, by state. Entries are created on the
// first registration and never removed, so a callback may register states while another runs.
// KeyArg is how a state is passed in: a view for text keys, the key itself otherwise.
template <class Key, class KeyArg = Key>
class StateTable {
public:
    // What one state found in the table, kept from look-up to look-up: entries are never
    // removed, so a state keeps what it found, and one that found nothing looks again once the
    // table has grown.
    class Found {
    public:
        const StateActions* In(const StateTable& table, KeyArg state) {
            if (actions_ == nullptr && seen_ != table.states_.size()) {
                Look(table, state);
            }
            return actions_;
        }

    private:
        void Look(const StateTable& table, KeyArg state) {
            actions_ = table.Find(state);
            seen_ = table.states_.size();
        }

        const StateActions* actions_ = nullptr;
        // The table's size at the last look-up; no size at first.
        size_t seen_ = std::numeric_limits<size_t>::max();
    };

    void AddStateListeners(KeyArg state, const StateCallback& pre, const StateCallback& update,
                           const StateCallback& post) {
        auto found = states_.find(state);
        if (found == states_.end()) {
            states_.emplace(Key(state), StateActions(pre, update, post));
            return;
        }
        found->second.Add(pre, update, post);
    }

    // An unregistered state is ignored; a registered one stays even with all lists empty.
    void RemoveStateListeners(KeyArg state, const StateCallback& pre, const StateCallback& update,
                              const StateCallback& post) {
        auto found = states_.find(state);
        if (found != states_.end()) {
            found->second.Remove(pre, update, post);
        }
    }

    void RunPre(KeyArg state) const {
        if (const StateActions* actions = Find(state)) {
            actions->pre.Invoke();
        }
    }
    void RunUpdate(KeyArg state) const {
        if (const StateActions* actions = Find(state)) {
            actions->update.Invoke();
        }
    }
    void RunPost(KeyArg state) const {
        if (const StateActions* actions = Find(state)) {
            actions->post.Invoke();
        }
    }

private:
    const StateActions* Find(KeyArg state) const {
        auto found = states_.find(state);
        return found != states_.end() ? &found->second : nullptr;
    }

    std::map<Key, StateActions, std::less<>> states_;
};

using TextStateTable = StateTable<std::string, std::string_view>;

}  // namespace VORKEngine::StateSystem
