#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "tests/app/CampaignTest.h"

namespace {

// The lines a headless run printed, and its exit status.
struct Printed {
    int status = 0;
    std::string text;
    std::vector<std::string> lines;

    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.rfind(prefix, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

class HeadlessCampaignTest : public AppTests::CampaignTest {
protected:
    Printed Run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--content", Folder().Path().string(), "--seed", "7"};
        all.insert(all.end(), args.begin(), args.end());
        std::string error;
        const std::optional<App::Options> options = App::ParseCommandLine(all, error);
        EXPECT_TRUE(options) << error;
        Printed printed;
        ::testing::internal::CaptureStdout();
        printed.status = App::RunHeadless(*options);
        std::fflush(stdout);
        printed.text = ::testing::internal::GetCapturedStdout();
        std::istringstream in(printed.text);
        for (std::string line; std::getline(in, line);) {
            printed.lines.push_back(line);
        }
        return printed;
    }
};

// Three locations of a campaign of two: the first, the second and the first again, each
// falling and won, and the run ends with the third victory. One progress line a simulated
// second, a line per location, the campaign's sum and the run's; no bar in a file.
TEST_F(HeadlessCampaignTest, PlaysTheLocationsInARowAroundTheCampaignAndEnds) {
    const Printed run = Run({"--locations", "3"});
    ASSERT_EQ(run.status, 0) << run.text;
    const std::vector<std::string> sieges = run.Starting("Location ");
    ASSERT_EQ(sieges.size(), 3U) << run.text;
    EXPECT_EQ(sieges[0].rfind("Location 1/2 'Location 1': fell after ", 0), 0U) << sieges[0];
    EXPECT_EQ(sieges[1].rfind("Location 2/2 'Location 2': fell after ", 0), 0U) << sieges[1];
    EXPECT_EQ(sieges[2].rfind("Location 1/2 'Location 1': fell after ", 0), 0U) << sieges[2];
    const std::vector<std::string> campaign = run.Starting("Campaign: ");
    ASSERT_EQ(campaign.size(), 1U);
    EXPECT_EQ(campaign[0].rfind("Campaign: 3 locations won in ", 0), 0U) << campaign[0];
    ASSERT_EQ(run.Starting("Ran ").size(), 1U);
    EXPECT_NE(run.Starting("Ran ")[0].find("journal hash"), std::string::npos);

    float seconds = 0.0F;
    ASSERT_EQ(std::sscanf(campaign[0].c_str(), "Campaign: 3 locations won in %f s", &seconds), 1);
    const std::vector<std::string> progress = run.Starting("t=");
    // One a second, and the last frame's.
    EXPECT_EQ(progress.size(), static_cast<size_t>(seconds) + 1);
    EXPECT_NE(progress.back().find("location 1/2"), std::string::npos) << progress.back();
    EXPECT_EQ(run.text.find('\r'), std::string::npos);
}

// --seconds still ends the run first: the siege under way is told as it stands.
TEST_F(HeadlessCampaignTest, EndsAtItsSecondsWithTheSiegeUnderWay) {
    const Printed run = Run({"--locations", "3", "--seconds", "20"});
    ASSERT_EQ(run.status, 0) << run.text;
    const std::vector<std::string> sieges = run.Starting("Location ");
    ASSERT_EQ(sieges.size(), 1U) << run.text;
    EXPECT_EQ(sieges[0].rfind("Location 1/2 'Location 1': standing at ", 0), 0U) << sieges[0];
    // Since its first frame, when the location manager starts it.
    EXPECT_NE(sieges[0].find(" after 19.98 s"), std::string::npos) << sieges[0];
    EXPECT_EQ(run.Starting("Campaign: 0 locations won in 20.00 s").size(), 1U) << run.text;
    EXPECT_EQ(run.Starting("t=").size(), 20U);
}

}  // namespace
