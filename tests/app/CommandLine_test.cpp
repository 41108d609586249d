/*
 * Checks which argument lists the parser accepts, the words it refuses others with, and the
 * options it fills in when arguments are missing. A table of cases covers acceptance and the rule
 * that an error text exists exactly when parsing fails. The separate tests after it pin what the
 * table leaves open: exact messages, default values, options that imply others and the choice of
 * content folder. They parse only and start no run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct Case {
    const char* name;
    std::vector<std::string> args;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// output, where it would otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AcceptsWhatMakesSenseAndNamesTheReasonOtherwise) {
    std::string error;
    const auto options = App::ParseCommandLine(GetParam().args, error);
    // The parser's message is streamed in, so a line refused against expectation shows the reason
    // in the failure.
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error;
    // Holds in both directions: success leaves the error empty, and a refusal must always give a
    // reason.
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
        Case{"RecordToNoFile", {"--record", ""}, false},
        Case{"SecondsAtTheLimit", {"--seconds", "16777216"}, true},
        Case{"SecondsOnAHalfFrame", {"--seconds", "0.025"}, true},
        // 1e30 seconds would overflow the frame count and run no frame at all.
        Case{"SecondsPastTheFrameCounter", {"--seconds", "1e30"}, false},
        // The float the run keeps would round these to seconds that were not asked for.
        Case{"SecondsRoundedIntoRange", {"--seconds", "16777217"}, false},
        Case{"SecondsTheClockRounds", {"--seconds", "16777215.5"}, false},
        Case{"FramesPastTheLimit", {"--screenshot", "a.png", "--frames", "2000000000"}, false},
        Case{"Locations", {"--locations", "5"}, true},
        Case{"LocationsCappedBySeconds", {"--locations", "3", "--seconds", "60"}, true},
        Case{"LocationsAtTheLimit", {"--locations", "1000000"}, true},
        Case{"LocationsWithoutValue", {"--locations"}, false},
        Case{"NoLocations", {"--locations", "0"}, false},
        Case{"NegativeLocations", {"--locations", "-2"}, false},
        Case{"FractionalLocations", {"--locations", "1.5"}, false},
        Case{"LocationsPastTheLimit", {"--locations", "1000001"}, false},
        Case{"LocationsOfAScreenshot", {"--screenshot", "a.png", "--locations", "2"}, false},
        Case{"LocationsOfACheck", {"--check-content", "--locations", "2"}, false},
        Case{"CheckContent", {"--check-content"}, true},
        Case{"CheckContentOfAFolder", {"--check-content", "mods/castle"}, true},
        Case{"CheckTheContentFolder", {"--check-content", "--content", "mods/castle"}, true},
        Case{"CheckTheSameFolderTwice",
             {"--check-content", "mods/castle", "--content", "mods/castle"},
             true},
        Case{"CheckTwoFolders", {"--check-content", "mods/castle", "--content", "content"}, false},
        Case{"CheckAFolderWithoutAName", {"--check-content", ""}, false},
        Case{"CheckAndRunHeadless", {"--check-content", "--headless"}, false},
        Case{"CheckForSomeSeconds", {"--seconds", "3", "--check-content"}, false},
        Case{"CheckWithASeed", {"--check-content", "--seed", "7"}, false},
        Case{"CheckAndScreenshot", {"--check-content", "--screenshot", "a.png"}, false},
        Case{"RecordInput", {"--headless", "--seed", "3", "--record-input", "run.json"}, true},
        Case{"RecordInputInAWindowForSeconds",
             {"--record-input", "run.json", "--seconds", "5"},
             true},
        Case{"Replay", {"--replay", "run.json", "--headless", "--record", "out.wav"}, true},
        Case{"RecordInputToNoFile", {"--record-input", ""}, false},
        Case{"Report", {"--locations", "5", "--report", "run.html"}, true},
        Case{"ReportToNoFile", {"--report", ""}, false},
        Case{"ReplayOfNoFile", {"--replay", ""}, false},
        Case{"ReplayWithAnotherSeed", {"--replay", "run.json", "--seed", "2"}, false},
        Case{"ReplayForOtherSeconds", {"--replay", "run.json", "--seconds", "2"}, false},
        Case{"ReplayRecordingItsInput", {"--replay", "a.json", "--record-input", "b.json"}, false},
        Case{"ScreenshotRecordingInput",
             {"--screenshot", "a.png", "--record-input", "a.json"},
             false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Pins the two different refusals for seconds: one for a value outside the range, one for a value
// inside it that the float clock cannot hold. Both messages quote the number as it was typed.
TEST(CommandLineLimits, SayWhatCanBeRun) {
    std::string error;
    EXPECT_FALSE(App::ParseCommandLine({"--seconds", "1e30"}, error));
    EXPECT_EQ(error, "--seconds needs a number of seconds from 0 to 16777216, not '1e30'");
    EXPECT_FALSE(App::ParseCommandLine({"--seconds", "16777215.5"}, error));
    EXPECT_EQ(error,
              "--seconds 16777215.5 cannot be run exactly: the run's clock holds it as 16777216");
}

// Only a headless run plays by itself, so --locations makes one; without --seconds it has no
// other end.
TEST(CommandLineLocations, PlayHeadlessAndSayTheirLimits) {
    std::string error;
    const auto options = App::ParseCommandLine({"--locations", "100"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->locations, 100);
    // No --headless was passed, so the flag can only have been set by --locations.
    EXPECT_TRUE(options->headless);
    // The seconds option has a default of 10, so its value alone cannot tell whether a limit was
    // asked for; this flag can.
    EXPECT_FALSE(options->secondsGiven);
    EXPECT_FALSE(App::ParseCommandLine({"--locations", "0"}, error));
    EXPECT_EQ(error, "--locations needs a number of locations from 1 to 1000000, not '0'");
    // The same error string is used again, so each comparison also shows that a new refusal
    // replaces the previous message.
    EXPECT_FALSE(App::ParseCommandLine({"--locations", "2", "--screenshot", "a.png"}, error));
    EXPECT_EQ(error, "--locations plays headless, so it cannot go with --screenshot");
}

TEST(CommandLineDefaults, RunTenSecondsWithSeedOne) {
    std::string error;
    const auto options = App::ParseCommandLine({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->seconds, 10.0F);
    EXPECT_EQ(options->seed, 1U);
    EXPECT_FALSE(options->headless);
    // Zero stands for no --locations at all; it cannot be confused with a request, because the
    // parser refuses --locations 0.
    EXPECT_EQ(options->locations, 0);
}

// The check looks at the folder a run would load, unless it names one.
TEST(CommandLineCheckContent, ChecksTheFolderARunWouldUse) {
    std::string error;
    // Parses the arguments and returns the folder they lead to. If parsing fails, the failure is
    // recorded and an empty string returned, so the empty optional is never dereferenced and the
    // remaining checks still run.
    const auto checked = [&](const std::vector<std::string>& args) {
        const auto options = App::ParseCommandLine(args, error);
        EXPECT_TRUE(options && options->checkContent) << error;
        return options ? App::ContentFolder(*options) : std::string();
    };
    // With no folder named, the result falls back to the directory compiled in through this macro.
    EXPECT_EQ(checked({"--check-content"}), SIEGE_CONTENT_DIR);
    EXPECT_EQ(checked({"--check-content", "mods/castle"}), "mods/castle");
    // The folder may come from --content as well, and the order of the two options makes no
    // difference.
    EXPECT_EQ(checked({"--content", "mods/castle", "--check-content"}), "mods/castle");
    // Two names are refused only when they differ; the table above accepts the same folder given
    // twice.
    EXPECT_FALSE(App::ParseCommandLine({"--check-content", "a", "--content", "b"}, error));
    EXPECT_EQ(error, "--check-content a and --content b name two folders");
    EXPECT_FALSE(App::ParseCommandLine({"--check-content", "--seed", "7"}, error));
    EXPECT_EQ(error, "--check-content runs nothing, so it cannot go with --seed");
}

}  // namespace
