#pragma once

#include "platform/math/Rgba.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// A colour held as hue (a fraction of a full turn), saturation, value and alpha, with its RGB
// form cached. The RGB form is what content stores; nothing is clamped either way.
struct ColorHSV {
    VORK_REFLECT_STRUCT(ColorHSV)

    // Every component 0; a colour from (h, s, v) alone has alpha 0.
    ColorHSV() = default;
    ColorHSV(float hue, float saturation, float value) : ColorHSV(hue, saturation, value, 0) {}
    ColorHSV(float hue, float saturation, float value, float alpha)
        : h(hue), s(saturation), v(value), a(alpha) {}

    float H() const { return h; }
    void H(float value);
    float S() const { return s; }
    void S(float value);
    float V() const { return v; }
    void V(float value);
    float A() const { return a; }
    void A(float value);

    Platform::Rgba RGB() const;
    void RGB(Platform::Rgba colour);
    operator Platform::Rgba() const { return RGB(); }  // NOLINT: reads as the colour it holds

    // cache <- the RGB form of (h, s, v) with alpha a.
    void CacheRGB() const;
    // (h, s, v) <- the HSV form of the cache, a <- its alpha.
    void DecacheRGB();

    void OnAfterDeserialize() { DecacheRGB(); }
    // What is stored is the cache, so it must hold the latest h, s, v and a.
    void OnBeforeSerialize() const;

private:
    mutable Platform::Rgba rgbCache{0, 0, 0, 0};
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 0;
    mutable bool isNoCached = true;
};

}  // namespace VORKEngine
