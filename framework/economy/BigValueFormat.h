#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/economy/BigInteger.h"
#include "platform/reflection/Reflect.h"

namespace VORKEngine {

// Short labels for amounts: under one thousand at most fractionalPartLength decimals (cut, not
// rounded), above it the leading group of three digits, lastPartLength further digits after a
// point and a marker for the group (1.2K, 3.4M, 5.0a). Every entry writes the number as plain
// decimal text first (DecimalText) and abbreviates that text. A negative amount is abbreviated
// as its magnitude with the '-' kept in front (-1.9K).
class BigValueFormat {
    VORK_REFLECT_STRUCT(BigValueFormat)

    // Alphabet of the generated markers that follow initialLetters; must not be empty.
    std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::vector<std::string> initialLetters{"K", "M", "B", "T"};
    // 1 to 3.
    int32_t lastPartLength = 1;
    // 0 or more.
    int32_t fractionalPartLength = 2;

    // A lastPartLength outside 1 to 3 or a negative fractionalPartLength is an
    // ArgumentOutOfRangeException from every entry.
    std::string VarToString(int32_t value) const;
    std::string VarToString(int64_t value) const;
    std::string VarToString(float value) const;
    // Infinities and NaN come back as "Infinity", "-Infinity" and "NaN".
    std::string VarToString(double value) const;
    // The text is taken as the written number, whatever characters it holds.
    std::string VarToString(std::string_view value) const;
    std::string VarToStringBig(const BigInteger& value) const;

    // The marker of the group index + 1: empty below 0, then initialLetters, then each letter
    // once, then each letter twice, and so on. A generated marker from empty letters is an
    // InvalidOperationException.
    std::string GetMarker(int32_t index) const;

private:
    // A marker is one piece, repeated.
    struct Marker {
        std::string_view piece;
        size_t repeat = 0;
    };

    template <class F>
    std::string FloatingLabel(F value) const;
    void CheckLengths() const;
    std::string Abbreviate(std::string_view written) const;
    Marker FindMarker(int32_t index) const;
};

}  // namespace VORKEngine
