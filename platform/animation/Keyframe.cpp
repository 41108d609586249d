/*
 * Describes a key to reflection as a serializable value type, with its time, value and the two
 * tangents.
 */
#include "platform/animation/Keyframe.h"

namespace Platform {

void Keyframe::Describe(TypeBuilder<Keyframe>& t) {
    t.Name("Platform.Keyframe")
        .Module("Platform")
        .ValueType()
        .Serializable()
        .Field<&Keyframe::time>("time")
        .Field<&Keyframe::value>("value")
        .Field<&Keyframe::inTangent>("inTangent")
        .Field<&Keyframe::outTangent>("outTangent");
}

}  // namespace Platform
