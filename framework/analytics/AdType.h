/*
 * Tells the two kinds of advertisement apart and makes them reflectable.
 */
#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace AdsService {

enum class AdType : int32_t { Interstitial = 0, Rewarded = 1 };

VORK_REFLECT_ENUM(AdType)

}  // namespace AdsService
