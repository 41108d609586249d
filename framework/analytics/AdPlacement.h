#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace AdsService {

// Where in the game an advertisement is offered.
enum class AdPlacement : int32_t {
    None = 0,
    Upgrade = 1,
    SwitchCastle = 2,
    Boost = 3,
    BonusCartCoins = 4,
    Shop = 5,
    ClaimX3 = 6,
    Debug = 7
};

VORK_REFLECT_ENUM(AdPlacement)

}  // namespace AdsService
