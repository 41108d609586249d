#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Case {
    std::vector<std::string> args;
    bool accepted;
};

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AcceptsWhatMakesSenseAndNamesTheReasonOtherwise) {
    std::string error;
    const auto options = App::ParseCommandLine(GetParam().args, error);
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error;
    EXPECT_EQ(error.empty(), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(Case{{}, true}, Case{{"--headless", "--seconds", "2.5", "--seed", "7"}, true},
                      Case{{"--help"}, true}, Case{{"--headless", "--record", "out.wav"}, true},
                      Case{{"--screenshot", "a.png", "--frames", "10"}, true},
                      Case{{"--bogus"}, false}, Case{{"--seconds"}, false},
                      Case{{"--seconds", "x"}, false}, Case{{"--seconds", "-1"}, false},
                      Case{{"--seed", "1.5"}, false}, Case{{"--frames", "3"}, false},
                      Case{{"--screenshot", "a.png", "--headless"}, false},
                      Case{{"--record", ""}, false}));

TEST(CommandLineDefaults, RunTenSecondsWithSeedOne) {
    std::string error;
    const auto options = App::ParseCommandLine({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seconds, 10.0F);
    EXPECT_EQ(options->seed, 1U);
    EXPECT_FALSE(options->headless);
}

}  // namespace
