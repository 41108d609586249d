/*
 * Shortens numbers by cutting their decimal text, so no rounding or arithmetic on the amount takes
 * place. The entries turn their value into text and pass it to Abbreviate, which checks the
 * settings, splits off the sign and either trims the decimals or keeps the leading digits and adds
 * a marker. FindMarker picks that marker for Abbreviate and GetMarker alike. Infinities and NaN
 * bypass Abbreviate.
 */
#include "framework/economy/BigValueFormat.h"

#include <algorithm>
#include <cmath>

#include "framework/economy/DecimalText.h"
#include "platform/core/Errors.h"

namespace VORKEngine {
namespace {

constexpr size_t kGroupLength = 3;

// UTF-8 continuation bytes have 10 as their top two bits; any other byte begins a code point.
bool StartsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

// Letters are UTF-8 code points, so any alphabet works.
size_t CodePointCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

// index must be below CodePointCount(text), as the walk to the start does not check for the end of
// text. The result points into text.
std::string_view CodePointAt(std::string_view text, size_t index) {
    size_t begin = 0;
    for (size_t seen = 0; seen < index; ++seen) {
        do {
            ++begin;
        } while (!StartsCodePoint(text[begin]));
    }
    size_t end = begin + 1;
    while (end < text.size() && !StartsCodePoint(text[end])) {
        ++end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

void BigValueFormat::Describe(Platform::TypeBuilder<BigValueFormat>& t) {
    t.Name("VORKEngine.BigValueFormat")
        .Serializable()
        .Field<&BigValueFormat::letters>("letters")
        .Field<&BigValueFormat::initialLetters>("initialLetters")
        .Field<&BigValueFormat::lastPartLength>("lastPartLength")
        .Field<&BigValueFormat::fractionalPartLength>("fractionalPartLength");
}

std::string BigValueFormat::VarToString(int32_t value) const {
    return Abbreviate(DecimalText(static_cast<int64_t>(value)).View());
}

std::string BigValueFormat::VarToString(int64_t value) const {
    return Abbreviate(DecimalText(value).View());
}

std::string BigValueFormat::VarToString(float value) const {
    return FloatingLabel(value);
}

std::string BigValueFormat::VarToString(double value) const {
    return FloatingLabel(value);
}

std::string BigValueFormat::VarToString(std::string_view value) const {
    return Abbreviate(value);
}

std::string BigValueFormat::VarToStringBig(const BigInteger& value) const {
    // The temporary string lives until Abbreviate has returned its own copy.
    return Abbreviate(value.ToString());
}

std::string BigValueFormat::GetMarker(int32_t index) const {
    const Marker marker = FindMarker(index);
    std::string text;
    text.reserve(marker.piece.size() * marker.repeat);
    for (size_t i = 0; i < marker.repeat; ++i) {
        text += marker.piece;
    }
    return text;
}

template <class F>
std::string BigValueFormat::FloatingLabel(F value) const {
    const DecimalText written(value);
    // "Infinity" would otherwise be cut like eight digits, to "In.fM" with the default settings.
    if (std::isfinite(value)) {
        return Abbreviate(written.View());
    }
    // Abbreviate is skipped here, so the settings are checked separately to make bad ones throw
    // for these values too.
    CheckLengths();
    return std::string(written.View());
}

void BigValueFormat::CheckLengths() const {
    // More than 3 digits might not exist: "1234" has just three after its leading digit.
    if (lastPartLength < 1 || lastPartLength > 3) {
        throw Platform::ArgumentOutOfRangeException("lastPartLength must be from 1 to 3");
    }
    // A negative length would become a huge size_t when cast and cut nothing.
    if (fractionalPartLength < 0) {
        throw Platform::ArgumentOutOfRangeException("fractionalPartLength must not be negative");
    }
}

std::string BigValueFormat::Abbreviate(std::string_view written) const {
    CheckLengths();
    // The sign stays in front of the abbreviated magnitude instead of counting as a digit.
    const std::string_view sign = written.substr(0, written.starts_with('-') ? 1 : 0);
    const std::string_view magnitude = written.substr(sign.size());
    const size_t point = magnitude.find('.');
    const std::string_view integerPart = magnitude.substr(0, point);
    const size_t length = integerPart.size();

    std::string label;
    if (length <= kGroupLength) {
        // Without integer digits there is nothing to show but the sign.
        if (point == std::string_view::npos || length == 0) {
            label.reserve(sign.size() + length);
            label.append(sign).append(integerPart);
            return label;
        }
        // Text passed in directly may hold a second point; the fraction stops there. With two
        // decimals "12.3456" gives "12.34".
        const std::string_view rest = magnitude.substr(point + 1);
        const std::string_view fraction =
            rest.substr(0, rest.find('.')).substr(0, static_cast<size_t>(fractionalPartLength));
        label.reserve(sign.size() + length + 1 + fraction.size());
        label.append(sign).append(integerPart).append(1, '.').append(fraction);
        return label;
    }
    // Subtracting 1 keeps a full group in front: "123456" has one group after 3 leading digits and
    // gives "123.4K", not a leading part of none. "1234567" has two groups after 1 digit and gives
    // "1.2M".
    const size_t groups = (length - 1) / kGroupLength;
    const size_t leading = length - groups * kGroupLength;
    const std::string_view following =
        integerPart.substr(leading, static_cast<size_t>(lastPartLength));
    // groups is at least 1 here, so the index starts at 0, the first marker.
    const Marker marker = FindMarker(static_cast<int32_t>(groups - 1));
    label.reserve(sign.size() + leading + 1 + following.size() +
                  marker.piece.size() * marker.repeat);
    label.append(sign).append(integerPart.substr(0, leading)).append(1, '.').append(following);
    for (size_t i = 0; i < marker.repeat; ++i) {
        label.append(marker.piece);
    }
    return label;
}

// The piece points into initialLetters or letters, so it holds only while those stay unchanged.
BigValueFormat::Marker BigValueFormat::FindMarker(int32_t index) const {
    if (index < 0) {
        return {};
    }
    const auto position = static_cast<size_t>(index);
    if (position < initialLetters.size()) {
        return {initialLetters[position], 1};
    }
    const size_t alphabetLength = CodePointCount(letters);
    if (alphabetLength == 0) {
        throw Platform::InvalidOperationException("letters must not be empty");
    }
    // With the default settings index 4 gives "a" once; index 30 gives 26, which wraps to "a" with
    // a repeat of 2, so "aa".
    const size_t generated = position - initialLetters.size();
    return {CodePointAt(letters, generated % alphabetLength), generated / alphabetLength + 1};
}

}  // namespace VORKEngine
