#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"

namespace VORKEngine::FractionSystem {

// Puts its object in a fraction (a side), by number.
class FractionComponent : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(FractionComponent, ::Platform::SceneComponent)

    int32_t FractionID() const { return fractionID; }

private:
    int32_t fractionID = 0;
};

}  // namespace VORKEngine::FractionSystem
