#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace Platform {

// One call content wires up: a method the target's type lets content call by name
// (TypeBuilder::Method), with the argument for a method that takes text.
struct AuthoredCall {
    VORK_REFLECT_STRUCT(AuthoredCall)

    Ref<SceneComponent> target;
    std::string method;
    std::string argument;
};

// Callbacks authored with a widget ("when shown, call ..."), made in order when raised:
//   {"calls": [{"target": {"ref": "<component id>"}, "method": "Close"}]}
class AuthoredEvent {
public:
    VORK_REFLECT_STRUCT(AuthoredEvent)

    std::vector<AuthoredCall> calls;

    // A call whose target is gone or has no such method is a warning and is skipped; a method
    // that throws ends the dispatch, as with any event.
    void Invoke() const;
};

}  // namespace Platform
