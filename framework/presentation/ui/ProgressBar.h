#pragma once

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::UI {

// Holds one authored value; what reads it, if anything, is up to the content.
class ProgressBar : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ProgressBar, ::Platform::SceneComponent)

    float value = 0.0F;
};

}  // namespace VORKEngine::UI
