/*
 * Stores an integer as a sign flag and a digit string, without arithmetic. The constructor and
 * Parse both produce one form per value, which the defaulted comparison relies on.
 */
#include "framework/economy/BigInteger.h"

#include "platform/core/Errors.h"

namespace VORKEngine {

// The minus is cut from the text instead of negating value, since the lowest int64_t has no
// positive counterpart.
BigInteger::BigInteger(int64_t value)
    : negative_(value < 0), digits_(std::to_string(value).substr(value < 0 ? 1 : 0)) {}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger parsed;
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        parsed.negative_ = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw Platform::ArgumentException("not a decimal integer: " + std::string(text));
    }
    // "-007" keeps "7" and the sign.
    const size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string_view::npos) {
        // Minus zero is zero.
        return {};
    }
    parsed.digits_ = std::string(digits.substr(firstSignificant));
    return parsed;
}

std::string BigInteger::ToString() const {
    return negative_ ? "-" + digits_ : digits_;
}

}  // namespace VORKEngine
