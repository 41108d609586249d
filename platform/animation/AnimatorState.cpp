/*
 * Describes a state's name, clip and speed to reflection, so that a state can be serialized by
 * field name.
 */
#include "platform/animation/AnimatorState.h"

namespace Platform {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
    t.Name("Platform.AnimatorState")
        .Module("Platform")
        .Serializable()
        .Field<&AnimatorState::name>("name")
        .Field<&AnimatorState::clip>("clip")
        .Field<&AnimatorState::speed>("speed");
}

}  // namespace Platform
