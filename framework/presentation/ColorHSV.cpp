/*
 * Converts colours between HSV and RGB and keeps the two forms in step. Changing a component only
 * marks the RGB cache stale, and the next read or save rebuilds it; assigning an RGB colour
 * recomputes the components at once.
 */
#include "framework/presentation/ColorHSV.h"

#include <algorithm>
#include <cmath>

#include "platform/reflection/Attributes.h"

namespace VORKEngine {
namespace {

// Splits the hue circle into six sectors and blends within one. For h 0.25, s 1, v 1: 6h is 1.5,
// so sector 1 and f 0.5, giving q 0.5 and p 0, hence (0.5, 1, 0).
Platform::Rgba HsvToRgb(float h, float s, float v, float a) {
    // Grey has no use for the hue, so it returns before the sector check could turn an
    // out-of-range hue black.
    if (s == 0) {
        return {v, v, v, a};
    }
    if (v == 0) {
        return {0, 0, 0, a};
    }
    const float sector = std::floor(6 * h);
    const float f = 6 * h - sector;
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    // Hues far outside a turn (or not a number) have no sector; they are checked as floats
    // because an int cannot hold every floor.
    if (!(sector >= -1 && sector <= 6)) {
        return {0, 0, 0, a};
    }
    switch (static_cast<int>(sector)) {
        // A hue of exactly 1 lands in sector 6 with f 0, the same red as hue 0.
        case 0:
        case 6:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        // A slightly negative hue wraps: -0.05 gives sector -1 and f 0.7, just as 0.95 gives
        // sector 5 and f 0.7.
        default:
            // 5 or -1.
            return {v, p, q, a};
    }
}

// Ties between components go to the later of blue, green, red.
void RgbToHsv(Platform::Rgba colour, float& h, float& s, float& v) {
    // Starts as if red were largest. The offset counts sixths of a turn: 0 for red, 2 for green, 4
    // for blue. For (0.5, 1, 0) green wins, and (2 + (0 - 0.5) / 1) / 6 gives 0.25.
    float c1 = colour.g;
    float c2 = colour.b;
    float offset = 0;
    v = colour.r;
    if (colour.b > colour.g && colour.b > colour.r) {
        v = colour.b;
        c1 = colour.r;
        c2 = colour.g;
        offset = 4;
    } else if (colour.g > colour.r) {
        v = colour.g;
        c1 = colour.b;
        c2 = colour.r;
        offset = 2;
    }
    // Black keeps neither hue nor saturation, so a colour with v 0 loses both when stored and
    // loaded.
    if (v == 0) {
        s = 0;
        h = 0;
        return;
    }
    const float d = v - std::min(c1, c2);
    if (d != 0) {
        s = d / v;
        h = (offset + (c1 - c2) / d) / 6;
    } else {
        s = 0;
        h = (offset + (c1 - c2)) / 6;
    }
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which becomes 0.917.
    if (h < 0) {
        h += 1;
    }
}

}  // namespace

void ColorHSV::Describe(Platform::TypeBuilder<ColorHSV>& t) {
    t.Name("VORKEngine.ColorHSV")
        .Serializable()
        .Field<&ColorHSV::rgbCache>("rgbCache", Platform::Visibility::Private,
                                    Platform::SerializeField())
        .Field<&ColorHSV::h>("h", Platform::Visibility::Private)
        .Field<&ColorHSV::s>("s", Platform::Visibility::Private)
        .Field<&ColorHSV::v>("v", Platform::Visibility::Private)
        .Field<&ColorHSV::a>("a", Platform::Visibility::Private)
        .Field<&ColorHSV::isNoCached>("isNoCached", Platform::Visibility::Private);
}

void ColorHSV::H(float value) {
    h = value;
    isNoCached = true;
}

void ColorHSV::S(float value) {
    s = value;
    isNoCached = true;
}

void ColorHSV::V(float value) {
    v = value;
    isNoCached = true;
}

void ColorHSV::A(float value) {
    a = value;
    isNoCached = true;
}

Platform::Rgba ColorHSV::RGB() const {
    if (isNoCached) {
        CacheRGB();
    }
    return rgbCache;
}

void ColorHSV::RGB(Platform::Rgba colour) {
    rgbCache = colour;
    DecacheRGB();
}

// Const, yet it writes the mutable cache, so even reading a colour can modify it.
void ColorHSV::CacheRGB() const {
    rgbCache = HsvToRgb(h, s, v, a);
    isNoCached = false;
}

void ColorHSV::DecacheRGB() {
    RgbToHsv(rgbCache, h, s, v);
    a = rgbCache.a;
    isNoCached = false;
}

void ColorHSV::OnBeforeSerialize() const {
    if (isNoCached) {
        CacheRGB();
    }
}

}  // namespace VORKEngine
