/*
 * Runs the content check over a small folder of content that the tests write, and compares the
 * printed lines and the exit status with the expected ones. A test writes files by content path,
 * Check hands the folder to App::RunContentCheck and splits what it wrote into lines, and At
 * builds an expected line from the same content path. An error makes the status 1, warnings alone
 * leave it 0, and a folder that does not exist gives 1 with a single message. The types have to be
 * registered before a check, as the files name their components and assets by type.
 */
#include "app/ContentCheckRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Setup.h"
#include "platform/content/Content.h"
#include "tests/support/ContentWorld.h"

namespace {

using Platform::Content;

class ContentCheckRun : public Tests::ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        App::RegisterAllTypes();
    }

    // The lines siege --check-content writes for the test's content folder, and its status.
    std::vector<std::string> Check(int& status) const {
        // The options are filled by hand, so the command line parser has no part in these tests.
        App::Options options;
        options.checkContent = true;
        options.contentDir = Content::Root();
        std::ostringstream out;
        status = App::RunContentCheck(options, out);
        std::vector<std::string> lines;
        // Splitting drops the newlines, so a missing one at the very end would not show here; the
        // test of the missing folder compares the whole text instead.
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // A line of the check: the file of the content path, then the rest.
    static std::string At(const std::string& path, const std::string& rest) {
        return Content::FilePath(path) + ": " + rest;
    }
};

// Errors in several files, several in one, and one of each kind the loader cannot see alone.
TEST_F(ContentCheckRun, ListsEveryProblemOfTheFolderWithItsPlaceAndFails) {
    // Places count from 0: Arrows is object 0, Archer object 1 and the broken template object 2,
    // so the second tier of Archer's first bow is /objects/1/components/0/fields/tiers/1.
    Write("scenes/Main", R"({"objects": [
        {"name": "Arrows", "components": [{"type": "VORKEngine.PoolSystem.Pool",
          "fields": {"max": 10}}]},
        {"name": "Archer", "components": [
          {"type": "BowWeapon", "fields": {"attackPoint": {"ref": "gate"},
            "tiers": [{"arrowPoolName": "Arrows"}, {"arrowPoolName": "Arows"}]}},
          {"type": "BowWeapon"},
          {"type": "Platform.AudioSource", "fields": {"clip": {"asset": "sounds/Gone"}}},
          {"type": "Platform.Rigidbody", "fields": {"mass": 0}}]},
        {"template": "templates/Broken"}]})");
    Write("scenes/Other", R"({"objects": [{"name": "Gate", "id": "gate", "layer": 99}]})");
    // One price but no values: the missing values are reported, and the price list gets no line of
    // its own.
    Write("resources/Empty", R"({"type": "VORKEngine.Upgrade", "fields": {"prices": [0]}})");
    // Three values stand for levels 0 to 2, so a single price falls short of the 3 expected.
    Write("resources/Cheap",
          R"({"type": "VORKEngine.Upgrade", "fields": {"values": [1, 2, 3], "prices": [0]}})");
    // The WAV file is not written, which shows twice: at this asset's file field and at the clip
    // in scenes/Main that uses the asset.
    Write("sounds/Gone",
          R"({"type": "Platform.AudioClip", "fields": {"file": "sounds/gone.wav"}})");
    Write("sprites/Missing",
          R"({"type": "Platform.Sprite", "fields": {"texturePath": "sprites/missing.png"}})");
    // The text has 24 characters and lacks its last brace, so the error stands at column 25, one
    // past the end.
    Write("templates/Broken", "{\"object\": {\"name\": \"B\"}");

    int status = 0;
    const std::vector<std::string> lines = Check(status);

    const std::string wav = Content::Root() + "/sounds/gone.wav";
    // The whole list is compared, so order counts too. Files go by path; within scenes/Main the
    // clip, the mass and the template come before the lines about the bows, although the bows are
    // earlier components.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            At("resources/Cheap",
               "/fields/prices: expected a price for each level up to 2, 3 in all, got 1"),
            At("resources/Empty",
               "/fields/values: expected a value for each level, from level 0, but the upgrade "
               "has none"),
            At("scenes/Main",
               "/objects/1/components/2/fields/clip: expected an asset that loads, but "
               "'sounds/Gone' failed to load"),
            At("scenes/Main",
               "/objects/1/components/3/fields/mass: expected a number above 0, got 0"),
            At("scenes/Main",
               "/objects/2/template: expected a template that loads, but 'templates/Broken' "
               "failed to load"),
            At("scenes/Main",
               "/objects/1/components/0/fields/attackPoint: expected the id of an object or "
               "component in this file, but 'gate' is only in another scene, " +
                   Content::FilePath("scenes/Other") + "; a reference reaches only its own file"),
            At("scenes/Main",
               "/objects/1/components/1/fields/tiers: expected at least one tier, as the bow "
               "shows the tier of its upgrades' level from the start"),
            At("scenes/Main",
               "/objects/1/components/0/fields/tiers/1/arrowPoolName: expected the name of a "
               "pool some content file defines, but none defines 'Arows'"),
            At("scenes/Other", "/objects/0/layer: expected a layer from 0 to 31, got 99"),
            At("sounds/Gone", "/fields/file: cannot read the WAV file '" + wav +
                                  "': there is no such file; a sound is read only from a regular "
                                  "file of at most 64 MiB"),
            At("sprites/Missing",
               "/fields/texturePath: warning: expected a picture file, but there is no file " +
                   Content::Root() + "/sprites/missing.png; the sprite draws as its colour"),
            At("templates/Broken",
               "line 1, column 25: expected valid JSON (syntax error while parsing object - "
               "unexpected end of input; expected '}')"),
            "Checked 7 files in " + Content::Root() + ": 11 errors, 1 warning",
        }));
    EXPECT_EQ(status, 1);
}

TEST_F(ContentCheckRun, WarningsAloneLetTheCheckPass) {
    Write("sprites/Missing",
          R"({"type": "Platform.Sprite", "fields": {"texturePath": "sprites/missing.png"}})");
    Write("scenes/Main", R"({"objects": [{"name": "Empty"}]})");

    // Starts at 1, so the 0 expected below can only come from the check.
    int status = 1;
    const std::vector<std::string> lines = Check(status);

    // Stops the test on a wrong count, as lines[1] is read next.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1], "Checked 2 files in " + Content::Root() + ": 0 errors, 1 warning");
    EXPECT_EQ(status, 0);
}

TEST_F(ContentCheckRun, AFolderThatIsNotThereFails) {
    App::Options options;
    options.checkContent = true;
    options.contentDir = Content::Root() + "/missing";
    std::ostringstream out;

    EXPECT_EQ(App::RunContentCheck(options, out), 1);
    EXPECT_EQ(out.str(), "siege: there is no content folder " + options.contentDir + "\n");
}

}  // namespace
