#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneObject.h"

namespace VORKEngine {

// A visual effect: shown, it plays its birth and lives for a while (or for good, when
// permanent); killed, it plays its death for decayDuration seconds and then stops as its
// stopAction says. What birth and death look like is up to the animator's "Birth" and "Death".
class SpecialEffect : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SpecialEffect, ::Platform::SceneComponent)

    enum class StopActionMode : int32_t { Disable = 0, Destroy = 1, PutToPool = 2 };

    Platform::Ref<Platform::Animator> animator;
    // Keeps the effect's world rotation at identity after every frame, whatever its parent does.
    bool statciAngle = true;
    Utils::Timer lifeTimer;
    Utils::Timer decayTimer;
    // Lives until Kill(), with no life timer.
    bool isPermanent = false;
    // Seconds the death plays before the stop action.
    float decayDuration = 0.0F;
    StopActionMode stopAction = StopActionMode::Disable;

    // Shows the effect where it is for lifeTime seconds; 0 or less kills it at once. Under an
    // inactive parent it is neither activated nor born, but its life still runs.
    void Show(float lifeTime);
    void ShowPermanent();
    // Shows it as a child of go, at go's origin.
    void AttachedShow(Platform::SceneObject& go, float lifeTime);
    // Shows it at the named attach point of go's current skin; on go itself (AttachedShow)
    // when the skin lacks the point, or go has no skin.
    void AttachedToPointShow(Platform::SceneObject& go, const std::string& attachPointName,
                             float lifeTime);
    // Plays the death and starts the decay; an effect that is not active in the hierarchy just
    // ends, with no death and no stop action.
    void Kill();

protected:
    void LateUpdate() override;

private:
    void OnLifeStoped(Utils::Timer& timer, Utils::Timer::StopResone reason);
    void OnDecayStoped(Utils::Timer& timer, Utils::Timer::StopResone reason);
    void ApplyStopAction();
    void SetTrigger(std::string_view name);
    // Takes the effect off the record of the skin it hangs from, so that skin never moves or
    // destroys it once it serves somewhere else.
    void LeaveSkin();
};

VORK_REFLECT_ENUM(SpecialEffect::StopActionMode)

}  // namespace VORKEngine
