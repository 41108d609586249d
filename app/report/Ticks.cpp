#include "app/report/Ticks.h"

#include <algorithm>
#include <cmath>

namespace Report {
namespace {

// Spans that are a whole number of steps come out of the division a hair above it.
constexpr double kRoundingSlack = 1.0e-9;

}  // namespace

double NiceStep(double span, int32_t maxIntervals) {
    if (!std::isfinite(span) || span <= 0.0 || maxIntervals < 1) {
        return 1.0;
    }
    const double limit = maxIntervals * (1.0 + kRoundingSlack);
    const double power = std::pow(10.0, std::floor(std::log10(span / maxIntervals)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (span / (multiple * power) <= limit) {
            return multiple * power;
        }
    }
    return 10.0 * power;
}

Axis AxisFor(double max, int32_t maxIntervals, bool wholeSteps) {
    if (!std::isfinite(max)) {
        max = 0.0;
    }
    double step = NiceStep(max, maxIntervals);
    if (wholeSteps) {
        step = std::max(step, 1.0);
    }
    const double steps = max > 0.0 ? std::ceil(max / step - kRoundingSlack) : 1.0;
    return {std::max(steps, 1.0) * step, step};
}

}  // namespace Report
