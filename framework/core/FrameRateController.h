#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine {

// Sets the platform's target frame rate from its start until it is destroyed.
class FrameRateController : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(FrameRateController, ::Platform::SceneComponent)

    // Frames per second.
    int32_t frameRate = 60;

    // Stores the rate and applies it at once.
    void SetFrameRate(int32_t value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace VORKEngine
