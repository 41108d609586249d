#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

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
    // Seeded with 7 unless it replays.
    Printed Run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--content", Folder().Path().string()};
        if (std::find(args.begin(), args.end(), "--replay") == args.end()) {
            all.insert(all.end(), {"--seed", "7"});
        }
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

    static std::string HashOf(const Printed& run) {
        const std::vector<std::string> ran = run.Starting("Ran ");
        const size_t at = ran.empty() ? std::string::npos : ran[0].find("journal hash ");
        return at == std::string::npos ? "" : ran[0].substr(at, 29);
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

// The policy's purchases go through the recorded clicks, so its run replays click for click to
// the same end; the locations it moves on to without a button it moves on to again.
TEST_F(HeadlessCampaignTest, APlayedRunReplaysToTheSameJournalHash) {
    const std::string record = (Folder().Path() / "run.json").string();
    const Printed played = Run({"--locations", "2", "--record-input", record});
    ASSERT_EQ(played.status, 0) << played.text;
    int clicks = 0;
    ASSERT_EQ(played.Starting("Recorded ").size(), 1U) << played.text;
    ASSERT_EQ(std::sscanf(played.Starting("Recorded ")[0].c_str(), "Recorded %d clicks", &clicks),
              1);
    EXPECT_GT(clicks, 0);
    const Printed replayed = Run({"--headless", "--replay", record});
    ASSERT_EQ(replayed.status, 0) << replayed.text;
    EXPECT_FALSE(HashOf(played).empty()) << played.text;
    EXPECT_EQ(HashOf(replayed), HashOf(played));
    EXPECT_EQ(replayed.Starting("Campaign: "), played.Starting("Campaign: "));
}

}  // namespace

TEST_F(HeadlessCampaignTest, WritesTheBalanceReportOfWhatItPrinted) {
    const std::filesystem::path page = std::filesystem::temp_directory_path() /
                                       ("siege-report-" + std::to_string(::getpid()) + ".html");
    const Printed run = Run({"--locations", "2", "--report", page.string()});
    ASSERT_EQ(run.status, 0) << run.text;
    std::ifstream in(page);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(page);

    size_t plots = 0;
    for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) {
        ++plots;
    }
    EXPECT_EQ(plots, 2U);
    // Each siege's time to fall, as its summary line gives it, is the page's to one decimal.
    const std::vector<std::string> sieges = run.Starting("Location ");
    ASSERT_EQ(sieges.size(), 2U);
    for (const std::string& siege : sieges) {
        const size_t at = siege.find("fell after ") + 11;
        const double fell = std::stod(siege.substr(at));
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f s", fell);
        EXPECT_NE(html.find(shown), std::string::npos) << siege;
    }
    EXPECT_NE(html.find("PASS"), std::string::npos);
}

TEST_F(HeadlessCampaignTest, AReportThatCannotBeWrittenFailsTheRun) {
    const Printed run = Run({"--locations", "1", "--report", Folder().Path().string()});
    EXPECT_EQ(run.status, 1);
}
