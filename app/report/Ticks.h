#pragma once

#include <cstdint>

namespace Report {

// The smallest step of 1, 2 or 5 times a power of ten that cuts span into at most maxIntervals;
// 1 for an empty or unusable span.
double NiceStep(double span, int32_t maxIntervals);

// An axis from 0 up to top, ticked every step.
struct Axis {
    double top = 1.0;
    double step = 1.0;
};

// The axis that holds 0 to max in at most maxIntervals nice steps, ending on a tick; one step
// tall when max is 0 or less. wholeSteps keeps the step at 1 or more, for counts.
Axis AxisFor(double max, int32_t maxIntervals, bool wholeSteps = false);

}  // namespace Report
