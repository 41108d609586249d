/*
 * Keeps empty callbacks passed to Add or Remove away from a state's three event lists. The
 * constructor goes through Add, so first and later registrations follow the same rule.
 */
#include "framework/behaviour/StateActions.h"

namespace VORKEngine::StateSystem {
namespace {

void AddIfSet(Platform::Event<>& list, const StateCallback& callback) {
    if (callback) {
        list.Add(callback);
    }
}

void RemoveIfSet(Platform::Event<>& list, const StateCallback& callback) {
    // A caller can remove with the same arguments it added with, defaults included.
    if (callback) {
        list.Remove(callback);
    }
}

}  // namespace

StateActions::StateActions(const StateCallback& pre, const StateCallback& update,
                           const StateCallback& post) {
    Add(pre, update, post);
}

void StateActions::Add(const StateCallback& pre, const StateCallback& update,
                       const StateCallback& post) {
    // The parameters hide the fields of the same names, hence this->.
    AddIfSet(this->pre, pre);
    AddIfSet(this->update, update);
    AddIfSet(this->post, post);
}

void StateActions::Remove(const StateCallback& pre, const StateCallback& update,
                          const StateCallback& post) {
    RemoveIfSet(this->pre, pre);
    RemoveIfSet(this->update, update);
    RemoveIfSet(this->post, post);
}

}  // namespace VORKEngine::StateSystem
