#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/SceneComponent.h"

namespace Platform {

// Plays an object's animation states; controllers, clips and transitions come with the
// animation system, until then it only keeps the last trigger and the current state.
class Animator : public SceneComponent {
public:
    VORK_REFLECT_OBJECT(Animator, ::Platform::SceneComponent)

    virtual void SetTrigger(const std::string& name);
    // normalizedTime: 0 is the state's start, 1 its end.
    virtual void Play(const std::string& stateName, int32_t layer, float normalizedTime);

    const std::string& CurrentStateName() const { return currentStateName_; }
    const std::string& LastTrigger() const { return lastTrigger_; }

private:
    std::string currentStateName_;
    std::string lastTrigger_;
};

}  // namespace Platform
