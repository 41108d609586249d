#pragma once

#include <string>
#include <string_view>

#include "framework/behaviour/StateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::StateSystem {

// Mirrors a StateMachine's state requests into an animator while enabled, starting with the
// state the machine is in when it is enabled.
class StateMachineAnimator : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StateMachineAnimator, ::Platform::SceneComponent)

    Platform::Ref<StateMachine> stateMachine;
    Platform::Ref<Platform::Animator> animator;
    // False: fire the trigger named after the state; true: play the state at once.
    bool noTransition = false;

    // The layer is ignored. Does nothing while no animator is set.
    void OnCurrenStateChanged(std::string_view layerName, std::string_view state);

    // The part after the last "."; the whole text when there is none.
    static std::string_view GetStateName(std::string_view state);

    // Both the machine and the animator are set.
    bool IsCorrected() const;

protected:
    // Without a machine there is nothing to mirror.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The machine subscribed to, which stateMachine may no longer name.
    Platform::Ref<StateMachine> mirrored_;
    // Reused for every request, so mirroring does not allocate.
    std::string animatorName_;
};

}  // namespace VORKEngine::StateSystem
