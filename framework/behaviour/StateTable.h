#pragma once

#include <functional>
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
