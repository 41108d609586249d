/*
 * Tests how BigValueFormat turns amounts into short labels such as 1.2K. Tables of cases go
 * through ExpectLabels, which calls Format to pick the entry point that matches the type of the
 * value, so integers, floats, text and BigInteger share the same tables. In the expected labels, a
 * number is first written out in decimal, then split into groups of three digits, and the count of
 * groups after the leading one selects the marker. Settings builds a format that differs from the
 * defaults, and the last test checks that bad settings throw.
 */
#include "framework/economy/BigValueFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/economy/BigInteger.h"
#include "platform/core/Errors.h"

namespace {

using VORKEngine::BigInteger;
using VORKEngine::BigValueFormat;

using Entry = std::variant<int32_t, int64_t, float, double, std::string, BigInteger>;

// The visitor is compiled once per alternative, so overload resolution sees the real type: an
// int32_t and a float reach their own VarToString. BigInteger has a method of its own, and text is
// passed as a string_view.
std::string Format(const BigValueFormat& format, const Entry& entry) {
    return std::visit(
        [&](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, BigInteger>) {
                return format.VarToStringBig(value);
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return format.VarToString(std::string_view(value));
            } else {
                return format.VarToString(value);
            }
        },
        entry);
}

std::string Zeros(size_t count) {
    return std::string(count, '0');
}

// Starts from the defaults, so a test states only what it changes.
BigValueFormat Settings(const std::function<void(BigValueFormat&)>& change) {
    BigValueFormat format;
    change(format);
    return format;
}

// A row without a format gets the default one, which lets the short tables leave the last column
// out.
struct Case {
    const char* name;
    Entry value;
    std::string label;
    BigValueFormat format{};
};

void ExpectLabels(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Format(c.format, c.value), c.label);
    }
}

TEST(BigValueFormat, StartsWithTheDefaultSettings) {
    const BigValueFormat format;
    // The expected labels in the tables without their own format depend on these values.
    EXPECT_EQ(format.letters, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(format.initialLetters, (std::vector<std::string>{"K", "M", "B", "T"}));
    EXPECT_EQ(format.lastPartLength, 1);
    EXPECT_EQ(format.fractionalPartLength, 2);
}

TEST(BigValueFormat, AbbreviatesAmountsCuttingDigitsNeverRoundingThem) {
    // 999.99999 is rounded to four decimals before it is grouped, so it becomes 1000.0000 and
    // shows 1.0K, whereas 999.999 stays below and is cut to 999.99. For 12345 the leading group is
    // 12 and one digit of the next group follows: 12.3K. The largest double has 309 digits, so 102
    // groups follow the leading 179.
    ExpectLabels({
        {"zero", 0.0, "0"},
        {"one decimal", 7.5, "7.5"},
        {"decimals cut to two", 3.14159, "3.14"},
        {"third decimal cut", 42.125, "42.12"},
        {"just under a thousand", 999.999, "999.99"},
        {"rounded into the thousands first", 999.99999, "1.0K"},
        {"a thousand shows its zero decimal", 1000.0, "1.0K"},
        {"thousands", 1250.0, "1.2K"},
        {"fraction dropped", 1234.5678, "1.2K"},
        {"two leading digits", 12345.0, "12.3K"},
        {"three leading digits", 123456.0, "123.4K"},
        {"nines stay under the next marker", 999999.0, "999.9K"},
        {"cut, not rounded up", 1999.0, "1.9K"},
        {"millions", 1234567.0, "1.2M"},
        {"billions", 9.87e9, "9.8B"},
        {"trillions", 1e12, "1.0T"},
        {"first generated marker", 2.5e16, "25.0a"},
        {"past fifteen digits", 1234567890123456789.0, "1.2b"},
        {"doubled letter", 1e93, "1.0aa"},
        {"largest double", std::numeric_limits<double>::max(), "179.7tttt"},
        {"under the fourth decimal", 0.00004, "0"},
        {"rounded up at the fourth decimal", 0.00005, "0.00"},
    });
}

TEST(BigValueFormat, ReducesTheExactValueAndThenRoundsTheWrittenDecimals) {
    // The first step keeps seven significant digits for a float and fifteen for a double, judged
    // on the exact binary value. Only the second step rounds to four decimals, and the cut to two
    // comes last, so swapping steps would change these labels.
    ExpectLabels({
        // 995.5699462890625 has seven digits 995.5699; its shortest text 995.56995 does not.
        {"float just below a half", 995.5699462890625F, "995.56"},
        {"float just above a half", 995.5700073242188F, "995.57"},
        // 19999999999999.94921875 keeps fifteen digits without carrying into the thousands.
        {"double just below a half", 19999999999999.95, "19.9T"},
        {"double just above a half", 19999999999999.953, "20.0T"},
        // Fifteen digits of 995.56994999999994... make the half 995.56995, which the four
        // decimals round up.
        {"decimals rounded after the reduction", 995.56995, "995.57"},
    });
}

TEST(BigValueFormat, MarksEachGroupOfThreeDigits) {
    struct Group {
        int32_t groups;
        double smallest;
        const char* marker;
    };
    // Four fixed markers come first, then letters, which repeat once more after every 26. With 31
    // groups the index is 30; 30 - 4 = 26 is one full round, so the first letter is written twice:
    // aa.
    const std::vector<Group> table = {
        {1, 1e3, "K"},    {2, 1e6, "M"},     {3, 1e9, "B"},      {4, 1e12, "T"},
        {5, 1e15, "a"},   {6, 1e18, "b"},    {30, 1e90, "z"},    {31, 1e93, "aa"},
        {32, 1e96, "bb"}, {56, 1e168, "zz"}, {57, 1e171, "aaa"},
    };
    const BigValueFormat format;
    for (const Group& group : table) {
        SCOPED_TRACE(group.marker);
        // GetMarker counts from zero, so one group of three digits has index 0.
        EXPECT_EQ(format.GetMarker(group.groups - 1), group.marker);
        EXPECT_EQ(format.VarToString(group.smallest), std::string("1.0") + group.marker);
    }
    // A negative index stands for an amount with no group after the leading one, which has no
    // marker. The smallest int32_t is tried because subtracting from it would overflow.
    EXPECT_EQ(format.GetMarker(-1), "");
    EXPECT_EQ(format.GetMarker(std::numeric_limits<int32_t>::min()), "");
    EXPECT_EQ(format.GetMarker(3), "T");
    EXPECT_EQ(format.GetMarker(4), "a");
    EXPECT_EQ(format.GetMarker(29), "z");
    EXPECT_EQ(format.GetMarker(30), "aa");
    EXPECT_EQ(format.GetMarker(56), "aaa");
    // The highest index a double can need: 101 - 4 = 97 is three full rounds and 19 over, so the
    // twentieth letter appears four times.
    EXPECT_EQ(format.GetMarker(101), "tttt");
}

TEST(BigValueFormat, EveryEntryAbbreviatesItsWrittenNumber) {
    // Text is grouped by character without checking for digits: abcd splits into a and bcd, giving
    // a.bK, while abc is short enough to stay whole. The 401 digits of the largest number leave
    // two in front of 133 groups; index 132 - 4 = 128 is four rounds and 24 over, hence y five
    // times.
    ExpectLabels({
        {"32-bit integer", int32_t{1999}, "1.9K"},
        {"largest 32-bit integer", std::numeric_limits<int32_t>::max(), "2.1B"},
        {"64-bit integer written in full", int64_t{9223372036854775807}, "9.2b"},
        {"32-bit float keeps 7 digits", 123456789.0F, "123.4M"},
        {"32-bit float decimals", 2.5F, "2.5"},
        {"text", std::string("1234567"), "1.2M"},
        {"text without digits", std::string("abc"), "abc"},
        {"text fraction ends at a second point", std::string("12.3456.78"), "12.34"},
        {"text without integer digits", std::string(".5"), ""},
        {"text of four characters", std::string("abcd"), "a.bK"},
        {"big integer", BigInteger::Parse("1" + Zeros(93)), "1.0aa"},
        {"big integer past every double", BigInteger::Parse("1" + Zeros(400)), "10.0yyyyy"},
        {"small big integer", BigInteger(42), "42"},
    });
}

TEST(BigValueFormat, FollowsItsSettings) {
    const BigValueFormat twoDigits = Settings([](auto& f) { f.lastPartLength = 2; });
    const BigValueFormat threeDigits = Settings([](auto& f) { f.lastPartLength = 3; });
    const BigValueFormat noDecimals = Settings([](auto& f) { f.fractionalPartLength = 0; });
    const BigValueFormat manyDecimals = Settings([](auto& f) { f.fractionalPartLength = 10; });
    const BigValueFormat ownMarkers = Settings([](auto& f) {
        f.initialLetters = {"k"};
        f.letters = "xyz";
    });
    // With no fixed markers the letters start at index 0, so a thousand already takes the first
    // letter.
    const BigValueFormat noFixedMarkers = Settings([](auto& f) { f.initialLetters.clear(); });
    // These letters take more than one byte each in UTF-8, so markers must be picked by character;
    // picking by byte would give half a letter and a wrong round length.
    const BigValueFormat cyrillic = Settings([](auto& f) {
        f.initialLetters = {"тыс"};
        f.letters = "абв";
    });
    // lastPartLength sets the digits after the point once a marker is used, and
    // fractionalPartLength those of an amount below a thousand. At zero decimals 12.3456 keeps its
    // point as "12.", and ten decimals still stop at the fourth. With one fixed marker and three
    // letters, 1e15 has index 4, and 4 - 1 = 3 is one full round, so it shows xx.
    ExpectLabels({
        {"two digits after the point", 1250.0, "1.25K", twoDigits},
        {"two digits of millions", 1234567.0, "1.23M", twoDigits},
        {"three digits after the point", 1000.0, "1.000K", threeDigits},
        {"three digits of tens of thousands", 12345.0, "12.345K", threeDigits},
        {"no decimals keeps the point", 12.3456, "12.", noDecimals},
        {"no decimals without a fraction", 12.0, "12", noDecimals},
        {"decimals never past the fourth", 3.14159, "3.1416", manyDecimals},
        {"own fixed marker", 1e3, "1.0k", ownMarkers},
        {"own first letter", 1e6, "1.0x", ownMarkers},
        {"own last letter", 1e12, "1.0z", ownMarkers},
        {"own letter doubled", 1e15, "1.0xx", ownMarkers},
        {"letters from the first group", 1e3, "1.0a", noFixedMarkers},
        {"non-Latin fixed marker", 1e3, "1.0тыс", cyrillic},
        {"non-Latin letter", 1e6, "1.0а", cyrillic},
        {"non-Latin letter doubled", 1e15, "1.0аа", cyrillic},
        {"non-Latin last letter", 1e12, "1.0в", cyrillic},
    });
}

TEST(BigValueFormat, KeepsTheSignInFrontOfTheAbbreviatedMagnitude) {
    // The sign must stay out of the grouping: -123 has four characters and would otherwise be
    // split like a number in the thousands. An amount that rounds to zero loses its sign, and the
    // smallest int64_t must work although its magnitude does not fit the type.
    ExpectLabels({
        {"thousands", -1999.0, "-1.9K"},
        {"hundreds", -123.0, "-123"},
        {"decimals", -999.999, "-999.99"},
        {"rounded to zero", -0.00004, "0"},
        {"32-bit integer", int32_t{-1234567}, "-1.2M"},
        {"smallest 64-bit integer", std::numeric_limits<int64_t>::min(), "-9.2b"},
        {"32-bit float", -123456789.0F, "-123.4M"},
        {"text", std::string("-1234"), "-1.2K"},
        {"big integer", BigInteger::Parse("-1" + Zeros(93)), "-1.0aa"},
    });
}

TEST(BigValueFormat, NamesValuesThatAreNotNumbers) {
    // These values have no digits to group, so they are named in words and take no marker.
    ExpectLabels({
        {"infinity", std::numeric_limits<double>::infinity(), "Infinity"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"32-bit infinity", std::numeric_limits<float>::infinity(), "Infinity"},
    });
}

TEST(BigValueFormat, SettingsOutOfRangeFailEveryEntry) {
    struct Failure {
        const char* name;
        BigValueFormat format;
        Entry value;
        // Holds the exact exception type, because a table row cannot carry a type to catch.
        std::type_index error;
        std::string message;
    };
    const auto lastPart = [](int32_t length) {
        return Settings([=](auto& f) { f.lastPartLength = length; });
    };
    const BigValueFormat negativeDecimals = Settings([](auto& f) { f.fractionalPartLength = -1; });
    const BigValueFormat noLetters = Settings([](auto& f) { f.letters.clear(); });
    const std::type_index outOfRange = typeid(Platform::ArgumentOutOfRangeException);
    const std::string lastPartMessage = "lastPartLength must be from 1 to 3";
    const std::string decimalsMessage = "fractionalPartLength must not be negative";
    // The ranges are checked before the value is looked at: a small amount, a whole number and
    // infinity fail too, although none of them would use the bad length. Missing letters matter
    // only once a generated marker is needed, which 1e15 is the first power of a thousand to do.
    const std::vector<Failure> failures = {
        {"no digit after the point", lastPart(0), 1234.0, outOfRange, lastPartMessage},
        {"four digits after the point", lastPart(4), 1234.0, outOfRange, lastPartMessage},
        {"even for a small amount", lastPart(4), 5.0, outOfRange, lastPartMessage},
        {"32-bit integer", lastPart(-1), int32_t{5}, outOfRange, lastPartMessage},
        {"64-bit integer", lastPart(4), int64_t{5}, outOfRange, lastPartMessage},
        {"32-bit float", lastPart(4), 5.0F, outOfRange, lastPartMessage},
        {"text", lastPart(4), std::string("5"), outOfRange, lastPartMessage},
        {"big integer", lastPart(4), BigInteger(5), outOfRange, lastPartMessage},
        {"infinity", lastPart(4), std::numeric_limits<double>::infinity(), outOfRange,
         lastPartMessage},
        {"negative decimals", negativeDecimals, 1.5, outOfRange, decimalsMessage},
        {"negative decimals, whole amount", negativeDecimals, int32_t{1}, outOfRange,
         decimalsMessage},
        {"generated marker without letters", noLetters, 1e15,
         typeid(Platform::InvalidOperationException), "letters must not be empty"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        try {
            (void)Format(f.format, f.value);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // typeid on the caught reference gives the type that was thrown, so a class derived
            // from the expected one does not pass.
            EXPECT_TRUE(std::type_index(typeid(e)) == f.error) << typeid(e).name();
            EXPECT_EQ(e.what(), f.message);
        }
    }
    // Without letters the fixed markers still work.
    EXPECT_EQ(noLetters.VarToString(1e12), "1.0T");
    // Index 4 is the first past the four fixed markers, so asking for it directly fails just as
    // formatting 1e15 does.
    EXPECT_THROW((void)noLetters.GetMarker(4), Platform::InvalidOperationException);
}

}  // namespace
