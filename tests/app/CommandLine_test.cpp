#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;
    bool accepted;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AcceptsWhatMakesSenseAndNamesTheReasonOtherwise) {
    std::string error;
    const auto options = App::ParseCommandLine(GetParam().args, error);
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error;
    EXPECT_EQ(error.empty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        Case{"Nothing", {}, true},
        Case{"HeadlessForSecondsWithSeed", {"--headless", "--seconds", "2.5", "--seed", "7"}, true},
        Case{"Help", {"--help"}, true}, Case{"Record", {"--headless", "--record", "out.wav"}, true},
        Case{"ScreenshotOfFrame", {"--screenshot", "a.png", "--frames", "10"}, true},
        Case{"UnknownOption", {"--bogus"}, false},
        Case{"SecondsWithoutValue", {"--seconds"}, false},
        Case{"SecondsNotANumber", {"--seconds", "x"}, false},
        Case{"NegativeSeconds", {"--seconds", "-1"}, false},
        Case{"FractionalSeed", {"--seed", "1.5"}, false},
        Case{"FramesWithoutScreenshot", {"--frames", "3"}, false},
        Case{"ScreenshotAndHeadless", {"--screenshot", "a.png", "--headless"}, false},
        Case{"RecordToNoFile", {"--record", ""}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLineDefaults, RunTenSecondsWithSeedOne) {
    std::string error;
    const auto options = App::ParseCommandLine({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seconds, 10.0F);
    EXPECT_EQ(options->seed, 1U);
    EXPECT_FALSE(options->headless);
}

}  // namespace
