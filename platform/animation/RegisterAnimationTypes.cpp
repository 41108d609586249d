/*
 * Hands the animation types to the type registry in one call, from the keyframe and curve up to
 * the controller and animator.
 */
#include "platform/animation/RegisterAnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

void RegisterAnimationTypes() {
    TypeRegistry::Instance()
        .RegisterTypes<Keyframe, AnimationCurve, AnimatedProperty, AnimationTrack, AnimationEvent,
                       AnimationClip, AnimatorParameterType, AnimatorParameter, AnimatorState,
                       AnimatorTransition, AnimatorLayer, AnimatorController, Animator>();
}

}  // namespace Platform
