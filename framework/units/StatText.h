#pragma once

#include <string>

namespace VORKEngine::BuffSystem {

// The text of a modified stat, "(10 + 2) + 50.00 % = 18", in the invariant number format:
// numbers in their shortest round-trip form, the percentage times 100 with two decimals.
class StatText {
public:
    StatText() = delete;

    static std::string Describe(float baseValue, float addedValue, float percentValue,
                                float resultValue);
    static std::string Describe(double baseValue, double addedValue, double percentValue,
                                double resultValue);
};

}  // namespace VORKEngine::BuffSystem
