#pragma once

#include <cstdint>

#include "platform/content/DataAsset.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// A rule for how much of a hit armour lets through; authored as a data asset of a concrete kind.
class DamageAbsorptionMather : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(DamageAbsorptionMather, ::Platform::DataAsset)

    // The damage left after armor.
    virtual float Math(float damage, int32_t armor) = 0;
};

}  // namespace VORKEngine
