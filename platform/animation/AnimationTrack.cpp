/*
 * Names the animatable properties and says how many curves each one needs. AnimationClip::Check
 * and Animator::ApplyPose both rely on CurveCount, so a new property must be added to the enum
 * description and to both switches.
 */
#include "platform/animation/AnimationTrack.h"

namespace Platform {

void DescribeEnum(EnumBuilder<AnimatedProperty>& e) {
    e.Name("Platform.AnimatedProperty")
        .Module("Platform")
        .Value("LocalPosition", AnimatedProperty::LocalPosition)
        .Value("LocalEulerAngles", AnimatedProperty::LocalEulerAngles)
        .Value("LocalRotation", AnimatedProperty::LocalRotation)
        .Value("LocalScale", AnimatedProperty::LocalScale)
        .Value("Active", AnimatedProperty::Active);
}

// A rotation takes four curves because it is a quaternion, while Euler angles take three. A
// property without a case of its own would count as three.
size_t CurveCount(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalRotation:
            return 4;
        case AnimatedProperty::Active:
            return 1;
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalEulerAngles:
        case AnimatedProperty::LocalScale:
            break;
    }
    return 3;
}

// The strings match those in DescribeEnum, so an error message names a property as content spells
// it.
const char* PropertyName(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return "LocalPosition";
        case AnimatedProperty::LocalEulerAngles:
            return "LocalEulerAngles";
        case AnimatedProperty::LocalRotation:
            return "LocalRotation";
        case AnimatedProperty::LocalScale:
            return "LocalScale";
        case AnimatedProperty::Active:
            break;
    }
    return "Active";
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& t) {
    t.Name("Platform.AnimationTrack")
        .Module("Platform")
        .Serializable()
        .Field<&AnimationTrack::path>("path")
        .Field<&AnimationTrack::property>("property")
        .Field<&AnimationTrack::curves>("curves");
}

}  // namespace Platform
