#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

// A state of an animator layer: the clip it plays and how fast.
struct AnimatorState {
    VORK_REFLECT_STRUCT(AnimatorState)

    std::string name;
    Ref<AnimationClip> clip;
    // Times the animator's own speed; 0 or more.
    float speed = 1;
};

}  // namespace Platform
