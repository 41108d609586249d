/*
 * Formats a stat's calculation as one line of text. Both Describe overloads pass through Compose,
 * which joins the pieces made by Number and Percent. The result is printed as given, not
 * recalculated from the other values.
 */
#include "framework/units/StatText.h"

#include <array>
#include <charconv>

namespace VORKEngine::BuffSystem {
namespace {

// Kept generic so that a float is printed as a float: 0.1F gives 0.1, where widening it to double
// first would give 0.10000000149011612.
template <class F>
std::string Number(F value) {
    std::array<char, 64> chars{};
    const auto written = std::to_chars(chars.data(), chars.data() + chars.size(), value);
    return std::string(chars.data(), written.ptr);
}

// Takes a fraction: 0.5 becomes 50.00 %, and -0.25 becomes -25.00 %.
std::string Percent(double fraction) {
    std::array<char, 64> chars{};
    const auto written = std::to_chars(chars.data(), chars.data() + chars.size(), fraction * 100.0,
                                       std::chars_format::fixed, 2);
    return std::string(chars.data(), written.ptr) + " %";
}

template <class F>
std::string Compose(F baseValue, F addedValue, F percentValue, F resultValue) {
    return "(" + Number(baseValue) + " + " + Number(addedValue) + ") + " +
           Percent(static_cast<double>(percentValue)) + " = " + Number(resultValue);
}

}  // namespace

std::string StatText::Describe(float baseValue, float addedValue, float percentValue,
                               float resultValue) {
    return Compose(baseValue, addedValue, percentValue, resultValue);
}

std::string StatText::Describe(double baseValue, double addedValue, double percentValue,
                               double resultValue) {
    return Compose(baseValue, addedValue, percentValue, resultValue);
}

}  // namespace VORKEngine::BuffSystem
