#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/reflection/Reflect.h"

namespace Platform {

// What a track drives on its object.
enum class AnimatedProperty : int32_t {
    LocalPosition,
    // Euler angles in degrees, as Quat::Euler takes them.
    LocalEulerAngles,
    // A quaternion, normalised after sampling.
    LocalRotation,
    LocalScale,
    // The object's own active flag: on while the curve is above 0.5.
    Active,
};
VORK_REFLECT_ENUM(AnimatedProperty)

// Curves a track of the property carries, one per component: x, y, z (and w), or one.
size_t CurveCount(AnimatedProperty property);
const char* PropertyName(AnimatedProperty property);

// One property of one object, driven by curves over the clip's time.
struct AnimationTrack {
    VORK_REFLECT_STRUCT(AnimationTrack)

    // The driven object, by child names from the animator's object ("Body/Arm"); empty for the
    // animator's object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationCurve> curves;
};

}  // namespace Platform
