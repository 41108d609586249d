/*
 * Samples keyframe curves and builds two simple ones. Evaluate settles the times outside the keys
 * first, so that the search and the interpolation only deal with a time between two neighbours.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>

namespace Platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Written so that a NaN time reads the first key rather than searching past the end.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key strictly later than the time, so a.time <= time < b.time and the span
    // below is above 0 even where keys share a time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // Only keys whose times do not order (NaN) leave no key after the time.
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span. For Linear(0, 0, 2, 10) at 0.5,
    // s is 0.25 and the terms 1.40625 + 1.5625 - 0.46875 give 2.5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (3 * s2 - 2 * s3) * b.value + (s3 - s2) * span * b.inTangent;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    AnimationCurve curve;
    curve.keys = {{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
    return curve;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero, so the slope becomes 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    AnimationCurve curve;
    curve.keys = {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
    return curve;
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& t) {
    t.Name("Platform.AnimationCurve")
        .Module("Platform")
        .Serializable()
        .Field<&AnimationCurve::keys>("keys");
}

}  // namespace Platform
