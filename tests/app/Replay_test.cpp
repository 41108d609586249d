/*
 * Checks that a headless run is fixed by its seed and its clicks. Run() starts a run from the
 * given options, makes scripted clicks between frames and returns the final hash, gold and upgrade
 * levels for the tests to compare. A recording run writes the clicks it took to recordFile and a
 * replaying run reads that same file, so the recording has to come first. The parameterised cases
 * write the file by hand, each with one click the run cannot take, and check the error that
 * results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/InputRecordFile.h"
#include "platform/content/ContentError.h"
#include "platform/journal/RunJournal.h"
#include "platform/ui/Clicks.h"
#include "tests/app/MenuPick.h"
#include "tests/app/ReplayWorld.h"

namespace {

using AppTests::RunEnd;

// A player's click on an upgrade button (0 Strength, 1 Speed) after that many frames.
struct PlayerClick {
    // Frames already run when the click is made, so 0 is before the first frame. Entries must be
    // in ascending order, because Run() walks the list once.
    int32_t frame;
    int button;
};

// The first comes before there is gold to pay with: refused, so not recorded. The last comes
// after the last frame.
const std::vector<PlayerClick> kClicks = {
    {2, 0}, {40, 0}, {40, 0}, {41, 1}, {90, 0}, {150, 1}, {150, 1}, {200, 0}, {240, 1},
};

constexpr int32_t kFrames = 240;

class ReplayTest : public AppTests::ReplayWorld {
protected:
    // A headless run of the options, with clicks made between frames as a player makes them.
    RunEnd Run(const App::Options& run, const std::vector<PlayerClick>& clicks = {}) {
        const std::unique_ptr<App::HeadlessRun> headless = App::HeadlessRun::Start(run);
        EXPECT_NE(headless, nullptr);
        if (headless == nullptr) {
            return {};
        }
        auto next = clicks.begin();
        for (int32_t frame = 0;; ++frame) {
            // Makes every click due after this many frames, so the two entries at 40 both come
            // before the next frame runs. An entry whose frame had already passed would never
            // match and would hold back all those after it.
            for (; next != clicks.end() && next->frame == frame; ++next) {
                Platform::Clicks::Click(UpgradeButton(next->button));
            }
            // Tested after the clicks and before RunFrame(): with 240 frames the loop comes round
            // once more, makes the click at 240 and stops without a 241st frame.
            if (frame == headless->Frames()) {
                break;
            }
            headless->RunFrame();
        }
        // End() is evaluated before headless is destroyed, so the journal and the sessions are
        // read while the run still exists.
        headless->Finish();
        return End();
    }

    App::Options Recording() const {
        App::Options run = options;
        run.seconds = static_cast<float>(kFrames) / 60.0F;
        run.recordInputFile = recordFile;
        return run;
    }

    App::Options Replaying() const {
        App::Options run = options;
        run.replayFile = recordFile;
        return run;
    }
};

TEST_F(ReplayTest, ARecordedRunReplaysToTheSameHashAndTheSameState) {
    const RunEnd recorded = Run(Recording(), kClicks);
    // Both levels must have risen, or two runs in which no click bought anything could compare
    // equal and show nothing about clicks.
    EXPECT_GT(recorded.strength, 0);
    EXPECT_GT(recorded.speed, 0);
    const App::InputRecord record = App::ReadInputRecord(recordFile);
    EXPECT_EQ(record.seed, 5U);
    EXPECT_EQ(record.frames, kFrames);
    ASSERT_FALSE(record.clicks.empty());
    EXPECT_LT(record.clicks.size(), kClicks.size()) << "refused clicks were recorded";
    EXPECT_EQ(record.clicks.back().frame, kFrames);
    // Both buttons sit on objects named Upgrade, so the path tells them apart by an index among
    // siblings of the same name: 1 is the second, Speed.
    EXPECT_EQ(
        record.clicks.back().target,
        (App::ClickTarget{
            "Main", {{"HUD", 0}, {"Upgrades", 0}, {"Upgrade", 1}}, "VORKEngine.UpgradeButton"}));

    // A stray click during the replay is not the player's: it changes nothing.
    EXPECT_EQ(Run(Replaying(), {{100, 0}, {101, 1}}), recorded);
    // The clicks are what made that run: without them it goes otherwise.
    EXPECT_NE(Run(Recording()).hash, recorded.hash);
}

TEST_F(ReplayTest, TheSameSeedGivesTheSameHashAndAnotherSeedAnother) {
    App::Options run = options;
    run.seconds = 4.0F;
    const RunEnd first = Run(run, kClicks);
    EXPECT_EQ(Run(run, kClicks), first);
    run.seed = 6;
    EXPECT_NE(Run(run, kClicks).hash, first.hash);
}

// The authored game for ten seconds, with nobody clicking: its ram at the door.
uint64_t MainSceneHash(uint64_t seed) {
    // Fresh options instead of the fixture's, whose contentDir points to the small replay scene.
    App::Options options;
    options.seed = seed;
    const std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(options);
    EXPECT_NE(run, nullptr);
    run->RunFrame();
    AppTests::PickTheFirstLocation();
    for (int32_t frame = 0; run != nullptr && frame < 600; ++frame) {
        run->RunFrame();
    }
    // Without entries the hashes compared by the caller would stand for nothing that happened in
    // the run.
    EXPECT_GT(Platform::RunJournal::EntryCount(), 0U);
    return Platform::RunJournal::Hash();
}

// Seed 7 runs twice in one process, so this also fails if the first run leaves state behind that
// changes the second.
TEST_F(ReplayTest, TheMainSceneRunsToTheSameHashForTheSameSeedOnly) {
    const uint64_t first = MainSceneHash(7);
    EXPECT_EQ(MainSceneHash(7), first);
    EXPECT_NE(MainSceneHash(8), first);
}

struct BadReplay {
    const char* name;
    std::string clicks;
    // Where in the record file the error points: /clicks/0/path/2 is the third step of the first
    // click's path.
    const char* place;
    const char* message;
};

void PrintTo(const BadReplay& c, std::ostream* os) {
    *os << c.name;
}

// Builds one recorded click as JSON. The path goes in raw, so it has to be a JSON array; a step is
// a name, or a name with an index, such as ["Upgrade", 2] for the third of that name.
std::string ClickOn(const std::string& path, const std::string& kind = "VORKEngine.UpgradeButton",
                    const std::string& scene = "Main", int frame = 100) {
    return R"({"frame": )" + std::to_string(frame) + R"(, "scene": ")" + scene + R"(", "path": )" +
           path + R"(, "kind": ")" + kind + R"("})";
}

class ReplayOfAnotherRun : public ReplayTest, public ::testing::WithParamInterface<BadReplay> {};

// The file was fine to read; the run it asks for is not this content's.
TEST_P(ReplayOfAnotherRun, EndsAtTheClickWithTheFileThePlaceAndWhatWasExpected) {
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // Start() reads it.
    std::ofstream(recordFile) << R"({"seed": 5, "frames": 200, "clicks": [)" + GetParam().clicks +
                                     "]}";
    const std::unique_ptr<App::HeadlessRun> run = App::HeadlessRun::Start(Replaying());
    ASSERT_NE(run, nullptr);
    try {
        for (int32_t frame = 0; frame < run->Frames(); ++frame) {
            run->RunFrame();
        }
        run->Finish();
        FAIL() << "replayed";
    } catch (const Platform::ContentError& e) {
        EXPECT_EQ(e.File(), recordFile);
        EXPECT_EQ(e.Place(), GetParam().place);
        EXPECT_EQ(std::string(e.what()),
                  recordFile + ": " + GetParam().place + ": " + GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayOfAnotherRun,
    ::testing::Values(
        BadReplay{"NoSuchScene", ClickOn(R"(["HUD"])", "Platform.Button", "Menu"),
                  "/clicks/0/scene",
                  "expected a loaded scene 'Menu' after frame 100, but there is none"},
        BadReplay{"NoSuchRoot", ClickOn(R"(["Shop", "Upgrade"])"), "/clicks/0/path/0",
                  "expected an object 'Shop' among the roots of scene 'Main' after frame 100, "
                  "but there is none"},
        BadReplay{"NoThirdOfThatName", ClickOn(R"(["HUD", "Upgrades", ["Upgrade", 2]])"),
                  "/clicks/0/path/2",
                  "expected an object 'Upgrade[2]' under 'HUD/Upgrades' after frame 100, but "
                  "there is none"},
        // Names are only names: nothing walks up or out of the hierarchy.
        BadReplay{"NoWayUp", ClickOn(R"(["HUD", "Upgrades", "..", "Upgrades", "Upgrade"])"),
                  "/clicks/0/path/2",
                  "expected an object '..' under 'HUD/Upgrades' after frame 100, but there is "
                  "none"},
        BadReplay{"NotAButton", ClickOn(R"(["HUD", "Upgrades"])"), "/clicks/0/path",
                  "expected a button on 'HUD/Upgrades' after frame 100, but it has none"},
        BadReplay{"AnotherKindOfButton",
                  ClickOn(R"(["HUD", "Upgrades", "Upgrade"])", "VORKEngine.UI.Toggle"),
                  "/clicks/0/kind",
                  "expected 'HUD/Upgrades/Upgrade' to be a VORKEngine.UI.Toggle after frame "
                  "100, but it is a VORKEngine.UpgradeButton"},
        // Before the first frame there is no gold to pay with.
        BadReplay{
            "ARunThatWentAnotherWay",
            ClickOn(R"(["HUD", "Upgrades", "Upgrade"])", "VORKEngine.UpgradeButton", "Main", 0),
            "/clicks/0",
            "expected 'HUD/Upgrades/Upgrade' to take a click after frame 0, but it "
            "refuses clicks: the run has gone another way than the recorded one"}),
    [](const ::testing::TestParamInfo<BadReplay>& info) { return std::string(info.param.name); });

TEST_F(ReplayTest, ABadReplayFileEndsTheRunWithStatusOne) {
    std::ofstream(recordFile) << R"({"seed": 5, "frames": 10, "clicks": [)" +
                                     ClickOn(R"(["HUD", "Shop"])", "Platform.Button", "Main", 3) +
                                     "]}";
    EXPECT_EQ(App::RunHeadless(Replaying()), 1);
    // The same seed and length with no clicks end with status 0, which shows that the click caused
    // the failure above.
    std::ofstream(recordFile) << R"({"seed": 5, "frames": 10, "clicks": []})";
    EXPECT_EQ(App::RunHeadless(Replaying()), 0);
    std::ofstream(recordFile) << R"({"seed": 5, "frames": 10})";
    EXPECT_EQ(App::RunHeadless(Replaying()), 1);
    App::Options unwritable = Recording();
    // A folder cannot be opened as a file for writing, so the recording has nowhere to go.
    unwritable.recordInputFile = options.contentDir;
    EXPECT_EQ(App::RunHeadless(unwritable), 1);
}

}  // namespace
