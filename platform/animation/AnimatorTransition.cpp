/*
 * Describes a transition's end states, trigger and fade to reflection, so that a controller's
 * transitions can be serialized by field name.
 */
#include "platform/animation/AnimatorTransition.h"

namespace Platform {

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& t) {
    t.Name("Platform.AnimatorTransition")
        .Module("Platform")
        .Serializable()
        .Field<&AnimatorTransition::from>("from")
        .Field<&AnimatorTransition::to>("to")
        .Field<&AnimatorTransition::trigger>("trigger")
        .Field<&AnimatorTransition::fadeLength>("fadeLength");
}

}  // namespace Platform
