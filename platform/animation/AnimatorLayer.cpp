/*
 * Finds a layer's states by name and registers its fields for reflection.
 */
#include "platform/animation/AnimatorLayer.h"

namespace Platform {

// The first match wins, which CheckStates relies on to spot repeats. The index counts within this
// layer, so BindController adds firstState.
int32_t AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& t) {
    t.Name("Platform.AnimatorLayer")
        .Module("Platform")
        .Serializable()
        .Field<&AnimatorLayer::name>("name")
        .Field<&AnimatorLayer::defaultState>("defaultState")
        .Field<&AnimatorLayer::states>("states")
        .Field<&AnimatorLayer::transitions>("transitions");
}

}  // namespace Platform
