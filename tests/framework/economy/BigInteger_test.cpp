/*
 * Checks that BigInteger parses decimal text, writes it back in one normal form and refuses
 * everything in a list of malformed texts with an ArgumentException.
 */
#include "framework/economy/BigInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace {

using VORKEngine::BigInteger;

TEST(BigInteger, WritesItsDigitsWithoutLeadingZeros) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"0", "0"},       {"-0", "0"},
        {"000", "0"},     {"+7", "7"},
        {"-0042", "-42"}, {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigInteger::Parse(c.text).ToString(), c.written);
    }
    EXPECT_EQ(BigInteger().ToString(), "0");
    // The magnitude of this value is one more than int64_t can hold, so negating it in that type
    // would overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    // Equality must not depend on how the number was made or on zeros in the text.
    EXPECT_EQ(BigInteger::Parse("-0042"), BigInteger(-42));
}

TEST(BigInteger, RejectsTextThatIsNotADecimalInteger) {
    for (const std::string text : {"", "-", "12a", " 1", "1.5", "--1"}) {
        SCOPED_TRACE(text);
        try {
            (void)BigInteger::Parse(text);
            // Reached only when Parse did not throw.
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentException& e) {
            EXPECT_EQ(e.what(), "not a decimal integer: " + text);
        }
    }
}

}  // namespace
