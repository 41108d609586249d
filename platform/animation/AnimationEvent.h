#pragma once

#include <string>

#include "platform/reflection/Reflect.h"

namespace Platform {

// A call a clip makes when its playback crosses the time: every component of the animator's
// object whose type registers the method (TypeBuilder::Method) receives it.
struct AnimationEvent {
    VORK_REFLECT_STRUCT(AnimationEvent)

    // Seconds from the clip's start.
    float time = 0;
    std::string method;
    // Passed to a method that takes text.
    std::string argument;
};

}  // namespace Platform
