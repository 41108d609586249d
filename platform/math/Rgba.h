/*
 * Arithmetic on colours, one channel at a time, with alpha treated like the other three. Results
 * are left unclamped, so sums can pass 1 and differences can go below 0. Lerp is built from the
 * operators and depends on that, since its difference is often negative in some channel.
 */
#pragma once

#include <algorithm>

namespace Platform {

// A linear colour with straight alpha; channels are nominally 0..1 but are not clamped.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Rgba White() { return {1, 1, 1, 1}; }
    static constexpr Rgba Black() { return {0, 0, 0, 1}; }
    static constexpr Rgba Red() { return {1, 0, 0, 1}; }
    static constexpr Rgba Green() { return {0, 1, 0, 1}; }
    static constexpr Rgba Blue() { return {0, 0, 1, 1}; }
    static constexpr Rgba Yellow() { return {1, 1, 0, 1}; }
    static constexpr Rgba Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Rgba Clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;

    // Alpha adds too: two opaque colours sum to an alpha of 2.
    friend constexpr Rgba operator+(Rgba x, Rgba y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Rgba operator-(Rgba x, Rgba y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Componentwise, as when tinting one colour by another.
    friend constexpr Rgba operator*(Rgba x, Rgba y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scaling fades as well as darkens: half of an opaque colour has alpha 0.5.
    friend constexpr Rgba operator*(Rgba c, float s) {
        return {c.r * s, c.g * s, c.b * s, c.a * s};
    }
    friend constexpr Rgba operator*(float s, Rgba c) { return c * s; }

    // Only t is clamped. Red to Blue at 0.25 gives (0.75, 0, 0.25, 1).
    static constexpr Rgba Lerp(Rgba from, Rgba to, float t) {
        return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    }
};

}  // namespace Platform
