/*
 * Turns numbers into text for the report's tables and axes. Written converts through
 * std::to_chars, which ignores the locale, so the decimal sign is the '.' that Grouped and
 * TrimmedDecimals look for. AmountText picks a form by the size of each value, while an axis gets
 * one TickScale for its top from ScaleFor and passes it to TickText for each tick.
 */
#include "app/report/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace Report {
namespace {

constexpr double kExponentFrom = 1.0e15;

std::string Written(double value, std::chars_format format, int precision) {
    std::array<char, 64> chars{};
    const auto result =
        std::to_chars(chars.data(), chars.data() + chars.size(), value, format, precision);
    return {chars.data(), result.ptr};
}

// Commas between groups of three integer digits: "1234567.5" reads "1,234,567.5".
std::string Grouped(std::string_view written) {
    const size_t sign = written.starts_with('-') ? 1 : 0;
    // find gives npos when there is no point, and min turns that into the whole length.
    const size_t point = std::min(written.find('.'), written.size());
    std::string text(written.substr(0, sign));
    for (size_t i = sign; i < point; ++i) {
        if (i > sign && (point - i) % 3 == 0) {
            text += ',';
        }
        text += written[i];
    }
    text += written.substr(point);
    return text;
}

// "12.50" reads "12.5", "3.00" reads "3", and "-0" reads "0".
std::string TrimmedDecimals(std::string written) {
    // Without a point the zeros belong to the number: "300" must stay.
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.') {
            written.pop_back();
        }
    }
    return written == "-0" ? "0" : written;
}

// "2.50e+16" reads "2.5e+16".
std::string ExponentText(double value) {
    const std::string written = Written(value, std::chars_format::scientific, 2);
    const size_t exponent = written.find('e');
    return TrimmedDecimals(written.substr(0, exponent)) + written.substr(exponent);
}

// The decimals that write the step whole (2.5 needs one), at most six.
int DecimalsFor(double step) {
    constexpr int kMostDecimals = 6;
    double scaled = step;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals, scaled *= 10.0) {
        // The tolerance forgives binary rounding, as 0.1 has no exact double. A step of 0.25 fails
        // at 0.25 and 2.5 and passes at 25, so it gets two decimals.
        if (std::abs(scaled - std::round(scaled)) <= 1.0e-6 * std::max(1.0, scaled)) {
            return decimals;
        }
    }
    return kMostDecimals;
}

}  // namespace

std::string AmountText(double value) {
    // Goes first: an infinity would otherwise reach ExponentText, which needs an 'e' to split at.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0.0 ? "Infinity" : "-Infinity";
    }
    if (std::abs(value) >= kExponentFrom) {
        return ExponentText(value);
    }
    // What rounds to two decimals decides: 999.996 reads "1,000".
    if (std::abs(std::round(value * 100.0) / 100.0) >= 1000.0) {
        // std::round takes halves away from zero, so 1234.5 reads "1,235"; to_chars alone would
        // round it to even.
        return Grouped(Written(std::round(value), std::chars_format::fixed, 0));
    }
    return TrimmedDecimals(Written(value, std::chars_format::fixed, 2));
}

std::string SecondsText(double seconds) {
    return Written(seconds, std::chars_format::fixed, 1) + " s";
}

TickScale ScaleFor(double top) {
    static constexpr std::array<TickScale, 3> kLarge{{{1.0e12, "T"}, {1.0e9, "B"}, {1.0e6, "M"}}};
    if (top >= kExponentFrom) {
        return {0.0, ""};
    }
    // Largest first, so the first divisor that fits is the right one.
    for (const TickScale& scale : kLarge) {
        if (top >= scale.divisor) {
            return scale;
        }
    }
    // Up to 9,999 a label is as short plain as in thousands.
    return top >= 1.0e4 ? TickScale{1.0e3, "K"} : TickScale{};
}

std::string TickText(double value, double step, const TickScale& scale) {
    // Nothing is nothing on every scale.
    if (value == 0.0) {
        return "0";
    }
    if (scale.divisor == 0.0) {
        return ExponentText(value);
    }
    // Decimals aren't trimmed, so ticks match: a step of 2,500 in thousands gives "5.0K" and
    // "7.5K".
    const std::string written =
        Written(value / scale.divisor, std::chars_format::fixed, DecimalsFor(step / scale.divisor));
    return Grouped(written) + scale.suffix;
}

}  // namespace Report
