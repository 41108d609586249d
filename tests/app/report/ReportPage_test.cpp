/*
 * Writes a report page for a made-up campaign, has an outside Python reader turn it into JSON, and
 * compares that JSON with the run the page was written from. The fixture does the writing and
 * reading before each test, so the tests only look at run and page. Expected texts mostly come
 * from the same formatting functions that NumberText.h offers, which leaves these tests to check
 * placement and wiring rather than number formats. A separate test covers paths that cannot be
 * written.
 */
#include "app/report/ReportPage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/report/LocationPlot.h"
#include "app/report/NumberText.h"
#include "app/report/Pacing.h"
#include "app/report/RunSampler.h"
#include "tests/app/report/SyntheticCampaign.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The page of the synthetic campaign, read back by python's XML parser (read_report.py): it is
// well-formed only if that parser takes it, and what the parser finds is what a reader sees.
class ReportPageTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running on an empty page, while TearDown
    // still runs and removes the folder.
    void SetUp() override {
        fs::create_directories(folder);
        Report::RunSampler sampler("Synthetic campaign, seed 7");
        Tests::PlaySynthetic(sampler, Tests::TwoLocations());
        run = sampler.Finish();
        Report::JudgePacing(run, {});
        // Added after JudgePacing, so it follows the whole-campaign target in run.targets; the
        // test of the targets relies on that order. Its 171.5 s is a fixed figure, not something
        // the synthetic run measures.
        run.targets.push_back(Report::PacingTarget::AtMost("Green Valley falls without purchases",
                                                           171.5, 180.0, "did not fall"));

        const std::string path = (folder / "report.html").string();
        std::string error;
        ASSERT_TRUE(Report::WriteReport(path, run, error)) << error;
        // The two macros are string literals that join with their neighbours. The single quotes
        // keep a path with spaces in one piece, and 2>&1 brings the reader's error messages into
        // output, where the assertion on its exit can show them.
        const std::string command =
            "'" SIEGE_PYTHON "' '" SIEGE_REPORT_READER "' '" + path + "' 2>&1";
        std::FILE* reader = ::popen(command.c_str(), "r");
        ASSERT_NE(reader, nullptr);
        std::string output;
        std::array<char, 4096> chunk{};
        // Reads to the end of the pipe before pclose waits for the child; a child still writing to
        // a full pipe could not finish. The length is passed to append because the chunk is not
        // null-terminated.
        for (size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), reader)) > 0;) {
            output.append(chunk.data(), got);
        }
        // pclose returns a wait status, not the exit code, so a normal exit has to be confirmed
        // before the code is read from it.
        const int status = ::pclose(reader);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        page = json::parse(output);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at the same time from writing to, or removing,
    // each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / "siege-tests" / ("ReportPage." + std::to_string(::getpid()));
    Report::CampaignRun run;
    json page;
};

TEST_F(ReportPageTest, IsOneXhtmlPageWithNothingToFetchOrRun) {
    EXPECT_EQ(page["root"], "{http://www.w3.org/1999/xhtml}html");
    EXPECT_EQ(page["scripts"], 0);
    EXPECT_EQ(page["links"], json::array());
}

TEST_F(ReportPageTest, HoldsOnePlotPerLocationWithItsFourSeriesAndMarks) {
    ASSERT_EQ(page["locations"].size(), run.locations.size());
    for (size_t i = 0; i < run.locations.size(); ++i) {
        const Report::LocationRun& location = run.locations[i];
        const json& shown = page["locations"][i];
        // Ids count from 1 as the headings do, and each series id is built on its location's: the
        // first plot's series all start with "location-1-".
        const std::string id = "location-" + std::to_string(i + 1);
        EXPECT_EQ(shown["id"], id);
        // Names are text, whatever characters they hold.
        EXPECT_EQ(shown["heading"], std::to_string(i + 1) + ". " + location.name);
        EXPECT_EQ(shown["svgs"], 1);
        json series = json::array();
        json ids = json::array();
        // Arrays in JSON compare in order, so the page must draw the series in the order of
        // kSeriesKeys, not just hold all of them.
        for (const std::string_view key : Report::kSeriesKeys) {
            series.push_back(key);
            ids.push_back(id + "-" + std::string(key));
        }
        EXPECT_EQ(shown["series"], series);
        EXPECT_EQ(shown["seriesIds"], ids);
        // A point a sample; the army's count steps, so it has a corner before each but the first.
        const size_t samples = location.samples.size();
        EXPECT_EQ(shown["seriesPoints"], json({samples, samples, 2 * samples - 1, samples}));
        EXPECT_EQ(shown["purchaseMarks"], location.purchases.size());
        // The synthetic campaign covers both outcomes: its first castle falls and gets a mark, its
        // second stands and must get none.
        EXPECT_EQ(shown["fallMarks"], location.summary.fellAfter ? 1 : 0);
    }
}

TEST_F(ReportPageTest, TablesShowTheSummaryNumbers) {
    ASSERT_EQ(page["campaignRows"].size(), run.locations.size());
    double earned = 0.0;
    double spent = 0.0;
    for (size_t i = 0; i < run.locations.size(); ++i) {
        const Report::LocationRun& location = run.locations[i];
        const Report::LocationSummary& summary = location.summary;
        earned += summary.moneyEarned;
        spent += summary.moneySpent;
        // Pairs that each begin with a string make a JSON object, whose keys name the cells. The
        // same four texts are looked up in the campaign table and in the location's own summary,
        // so the two cannot disagree.
        const json expected = {
            {"fell", summary.fellAfter ? Report::SecondsText(*summary.fellAfter) : "did not fall"},
            {"played", Report::SecondsText(location.duration)},
            {"earned", Report::AmountText(summary.moneyEarned)},
            {"spent", Report::AmountText(summary.moneySpent)},
        };
        for (const auto& [cell, text] : expected.items()) {
            EXPECT_EQ(page["campaignRows"][i][cell], text) << cell;
            EXPECT_EQ(page["locations"][i]["summary"][cell], text) << cell;
        }
        EXPECT_EQ(page["campaignRows"][i]["purchases"], std::to_string(location.purchases.size()));
        const json& purchases = page["locations"][i]["purchases"];
        // The count has to match before the loop, which indexes location.purchases by the rows
        // found on the page.
        ASSERT_EQ(purchases.size(), location.purchases.size());
        for (size_t p = 0; p < purchases.size(); ++p) {
            EXPECT_EQ(purchases[p]["upgrade"], location.purchases[p].upgrade);
            EXPECT_EQ(purchases[p]["level"], std::to_string(location.purchases[p].level));
            EXPECT_EQ(purchases[p]["price"], Report::AmountText(location.purchases[p].price));
            EXPECT_EQ(purchases[p]["time"], Report::SecondsText(location.purchases[p].time));
        }
    }
    // The synthetic run: what it shows, in the words a designer reads.
    EXPECT_EQ(page["locations"][0]["summary"]["levels"], "Army size 3, Strength 2, Speed 2");
    EXPECT_EQ(page["locations"][1]["summary"]["fell"], "did not fall");
    // The total row adds up money and purchases (4 + 3 = 7), but for the upgrades it shows the
    // last level reached: Army size goes 2, 3 in the first location and 4 in the second, so it
    // reads 4.
    const json& total = page["campaignTotal"];
    EXPECT_EQ(total["fell"], "1 of 2 fell");
    EXPECT_EQ(total["played"], Report::SecondsText(run.Duration()));
    EXPECT_EQ(total["earned"], Report::AmountText(earned));
    EXPECT_EQ(total["spent"], Report::AmountText(spent));
    EXPECT_EQ(total["purchases"], "7");
    EXPECT_EQ(total["levels"], "Army size 4, Strength 3, Speed 3");
}

TEST_F(ReportPageTest, TargetsSayPassOrFailInWordsAndColour) {
    // The rows are in page order: the run's own targets first, then each location's, with the
    // location's number and name put before the label. The second name holds an ampersand, quotes
    // and angle brackets, and must come back from the parser unchanged.
    const json expected = {
        {{"label", "Whole campaign"},
         {"measured", "did not finish"},
         {"bound", "\u2264 900 s"},
         {"verdict", "\u2717 FAIL"},
         {"verdictClass", "fail"}},
        {{"label", "Green Valley falls without purchases"},
         {"measured", "171.5 s"},
         {"bound", "\u2264 180 s"},
         {"verdict", "\u2713 PASS"},
         {"verdictClass", "pass"}},
        {{"label", "1. Green Valley: Castle falls"},
         {"measured", Report::SecondsText(*run.locations[0].summary.fellAfter)},
         {"bound", "45\u2013150 s"},
         {"verdict", "\u2713 PASS"},
         {"verdictClass", "pass"}},
        {{"label", "2. " + run.locations[1].name + ": Castle falls"},
         {"measured", "did not fall"},
         {"bound", "45\u2013150 s"},
         {"verdict", "\u2717 FAIL"},
         {"verdictClass", "fail"}},
    };
    EXPECT_EQ(page["campaignTargets"], expected);
    EXPECT_EQ(page["locations"][0]["targets"][0]["verdictClass"], "pass");
    EXPECT_EQ(page["locations"][1]["targets"][0]["verdict"], "\u2717 FAIL");
}

// The same error string serves every call, so each exact comparison also shows that a failure
// replaces the earlier message instead of adding to it.
TEST(WriteReport, AFileThatCannotBeWrittenNamesItselfAndTheReason) {
    const fs::path folder =
        fs::temp_directory_path() / "siege-tests" / ("WriteReport." + std::to_string(::getpid()));
    fs::create_directories(folder);
    const Report::CampaignRun run;
    std::string error;
    // The folder itself is the target here: it exists, but a directory cannot be opened for
    // writing.
    EXPECT_FALSE(Report::WriteReport(folder.string(), run, error));
    EXPECT_EQ(error, "cannot write the balance report '" + folder.string() + "' (Is a directory)");
    // The parent "no" is never created, and WriteReport is expected to report that rather than
    // create it.
    const std::string missing = (folder / "no" / "report.html").string();
    EXPECT_FALSE(Report::WriteReport(missing, run, error));
    EXPECT_EQ(error,
              "cannot write the balance report '" + missing + "' (No such file or directory)");
    // A full disk refuses at a write or at the close; either is checked.
    if (fs::exists("/dev/full")) {
        // Unlike the two paths above, this device can be opened, so the failure appears only once
        // data is written out. It belongs to Linux, hence the check that it exists.
        EXPECT_FALSE(Report::WriteReport("/dev/full", run, error));
        EXPECT_EQ(error, "cannot write the balance report '/dev/full' (No space left on device)");
    }
    fs::remove_all(folder);
}

}  // namespace
