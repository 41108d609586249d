#pragma once

#include <cstdint>

#include "platform/reflection/Reflect.h"

namespace Metrics {

// The analytics backends, as flags. Nothing is a bit of its own that selects no backend.
enum class AnalSDK : int32_t { Nothing = 1, Facebook = 2, AppMetrica = 4, AppsFlyer = 8 };

constexpr AnalSDK operator|(AnalSDK left, AnalSDK right) {
    return static_cast<AnalSDK>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}

constexpr AnalSDK operator&(AnalSDK left, AnalSDK right) {
    return static_cast<AnalSDK>(static_cast<int32_t>(left) & static_cast<int32_t>(right));
}

// Whether every bit of flag is set in set.
constexpr bool HasFlag(AnalSDK set, AnalSDK flag) {
    return (set & flag) == flag;
}

VORK_REFLECT_ENUM(AnalSDK)

}  // namespace Metrics
