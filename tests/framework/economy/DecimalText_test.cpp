#include "framework/economy/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using VORKEngine::DecimalText;

std::string Zeros(size_t count) {
    return std::string(count, '0');
}

TEST(DecimalText, WritesPlainRoundedDecimals) {
    using Number = std::variant<double, float, int64_t>;
    struct Case {
        Number value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.0, "0"},
        {7.5, "7.5"},
        {3.14159, "3.1416"},
        {42.125, "42.125"},
        {999.999, "999.999"},
        {999.99999, "1000"},
        {1000.0, "1000"},
        {1250.0, "1250"},
        {1234.5678, "1234.5678"},
        {12345.0, "12345"},
        {123456.0, "123456"},
        {999999.0, "999999"},
        {1234567.0, "1234567"},
        {9.87e9, "9870000000"},
        {1e12, "1000000000000"},
        {2.5e16, "25000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {1e93, "1" + Zeros(93)},
        {std::numeric_limits<double>::max(), "179769313486232" + Zeros(294)},
        // Half away from zero on the decimal digits, not on the binary value below them.
        {42.12345, "42.1235"},
        {-42.12345, "-42.1235"},
        {0.00004, "0"},
        {0.00005, "0.0001"},
        {-0.00004, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        // A sixteenth digit of 5 rounds up, and carries through every nine.
        {1000000000000005.0, "1000000000000010"},
        {999999999999999.9, "1000000000000000"},
        {123456789.0F, "123456800"},
        {0.1F, "0.1"},
        // The exact binary value is reduced, not its shortest text: 12345678901.23445 is
        // 12345678901.2344493..., just below the half at the fifteenth digit.
        {12345678901.23445, "12345678901.2344"},
        {-12345678901.23445, "-12345678901.2344"},
        {12345678901.23455, "12345678901.2346"},
        {100000000000000.5, "100000000000001"},
        // Likewise at the seventh digit of a float: 99999.055F is 99999.0546875.
        {99999.0546875F, "99999.05"},
        {99999.1953125F, "99999.2"},
        {1048576.5F, "1048577"},
        {int64_t{9223372036854775807}, "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].text);
        std::visit([&](auto value) { EXPECT_EQ(DecimalText(value).View(), cases[i].text); },
                   cases[i].value);
    }
}

}  // namespace
