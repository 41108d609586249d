/*
 * Turns an integer, a float or the clock into a starting fraction by dividing by the largest value
 * of the source type. The clock path counts ticks in 64-bit integers, shifts them to local time
 * and a year-1 start, and only then goes to float.
 */
#include "framework/containers/QuasiRandomSeed.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <ratio>

namespace VORKEngine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// From 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;

// Seconds east of UTC where the host is now.
int64_t LocalOffsetSeconds(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff already includes daylight saving time, and is negative west of UTC.
    return local.tm_gmtoff;
}

}  // namespace

float QuasiRandomSeed::FromInt(int32_t seed) {
    // The cast comes before fabs, so the lowest int32_t cannot overflow on negation; it gives
    // exactly 1.
    return std::fabs(static_cast<float>(seed) /
                     static_cast<float>(std::numeric_limits<int32_t>::max()));
}

float QuasiRandomSeed::FromFloat(float seed) {
    return std::fabs(seed / std::numeric_limits<float>::max());
}

float QuasiRandomSeed::FromClock() {
    const auto now = std::chrono::system_clock::now();
    const int64_t utcTicks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    const int64_t offsetTicks =
        std::chrono::duration_cast<Ticks>(
            std::chrono::seconds(LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now))))
            .count();
    const int64_t localTicks = kTicksBeforeUnixEpoch + utcTicks + offsetTicks;
    return static_cast<float>(localTicks) / static_cast<float>(std::numeric_limits<int64_t>::max());
}

}  // namespace VORKEngine
