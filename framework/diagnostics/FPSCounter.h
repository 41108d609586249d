#pragma once

#include "platform/reflection/Reflect.h"

namespace VORKEngine::Debuging {

// Has no members; the overlay keeps its own frame-rate queue.
struct FPSCounter {
    VORK_REFLECT_STRUCT(FPSCounter)
};

}  // namespace VORKEngine::Debuging
