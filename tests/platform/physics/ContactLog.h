#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "tests/support/recording/HookRecorder.h"

namespace PhysicsTests {

// A recorder of every 3D contact call its object gets: "<frame> <hook> <other object>".
inline Tests::HookRecorder& AddContactLog(Platform::SceneObject& object) {
    auto& log = object.AddComponent<Tests::HookRecorder>();
    log.hears = Tests::kContactHooks;
    log.withFrame = true;
    log.withObject = false;
    // Its own Awake and OnEnable are no contact.
    log.Log().Clear();
    return log;
}

// The hook names alone, in order.
inline std::vector<std::string> Hooks(const Tests::HookRecorder& log) {
    std::vector<std::string> hooks;
    for (const std::string& call : log.Log().Entries()) {
        const size_t start = call.find(' ') + 1;
        hooks.push_back(call.substr(start, call.find(' ', start) - start));
    }
    return hooks;
}

}  // namespace PhysicsTests
