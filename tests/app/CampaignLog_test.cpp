/*
 * Compares the progress, siege and campaign lines as whole strings, so column widths, rounding and
 * wording are all pinned at once. One sample record serves the tests, which change only the field
 * they are about.
 */
#include "app/CampaignLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<App::UpgradeLevel> kLevels = {{"Army", 2, 13}, {"Speed", 0, 10}};

// A castle still standing, because fell is left unset. The numbers carry more digits than the
// lines print: 37.54 becomes 37.5, and 240.25, exactly halfway, becomes 240.2.
App::SiegeRecord Siege() {
    App::SiegeRecord siege;
    siege.number = 2;
    siege.of = 5;
    siege.name = "Location 2";
    siege.started = 100.0F;
    siege.castlePercent = 37.54F;
    siege.earned = 240.25;
    siege.spent = 150.0;
    siege.lasted = 52.5F;
    return siege;
}

// The fields of the line before them stay where they were; the campaign's are added behind.
TEST(CampaignLines, ProgressKeepsTheRunsFieldsAndAddsTheCampaigns) {
    const App::RunCounts counts{12.0F, 720, 812, 600};
    const App::SiegeRecord siege = Siege();
    EXPECT_EQ(App::ProgressLine(counts, &siege, 1234.56, 7),
              "t= 12.00 s  frame    720  objects   812  physics steps    600  location 2/5  "
              "castle  37.5%  money   1234.6  army   7");
    // Without a siege the location and castle columns show dashes but keep their width, so the
    // later columns stay aligned.
    EXPECT_EQ(App::ProgressLine(counts, nullptr, 0.0, 0),
              "t= 12.00 s  frame    720  objects   812  physics steps    600  location -/-  "
              "castle     -  money      0.0  army   0");
}

TEST(CampaignLines, ASiegeSaysWhenItFellOrHowItStoodAndTheCampaignSumsUp) {
    App::SiegeRecord fallen = Siege();
    // The time to the fall is measured from the start of the siege: 143.2 - 100.0 gives the 43.20
    // s expected below. The record's lasted value of 52.5 shows up only while the castle stands.
    fallen.fell = 143.2F;
    const struct {
        App::SiegeRecord siege;
        std::vector<App::UpgradeLevel> levels;
        const char* line;
    } cases[] = {
        {fallen, kLevels,
         "Location 2/5 'Location 2': fell after 43.20 s, earned 240.2, spent 150.0, levels "
         "Army 2/13, Speed 0/10"},
        {Siege(),
         {},
         "Location 2/5 'Location 2': standing at 37.5% after 52.50 s, earned 240.2, spent 150.0, "
         "levels none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(App::SiegeLine(c.siege, c.levels), c.line);
    }
    EXPECT_EQ(App::CampaignLine(3, 275.5F, 900.0, 880.5, kLevels),
              "Campaign: 3 locations won in 275.50 s of game time, earned 900.0, spent 880.5, "
              "levels Army 2/13, Speed 0/10");
}

}  // namespace
