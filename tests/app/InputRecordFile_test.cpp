/*
 * Checks that an input record survives being written as JSON and read back, and that bad input is
 * refused with a ContentError giving the file, the place and what was expected. Faults in the text
 * go to ParseInputRecord as a table of cases, many built by small JSON helpers. Faults of the file
 * itself go to ReadInputRecord, on paths made in a temporary folder. Syntax faults, repeated keys
 * and excess nesting are placed by line and column, the other text faults by a path such as
 * /clicks/2/frame.
 */
#include "app/InputRecordFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/content/ContentError.h"

namespace {

namespace fs = std::filesystem;
using App::InputRecord;
using Platform::ContentError;

// Sits on the limits that must be accepted. The seed is the largest unsigned 64-bit number, which
// a double could not hold exactly; clicks fall on frame 0 and on the last frame, 600; two share
// frame 95; and one name holds quotes and a slash, which need escaping or could be mistaken for a
// path.
const InputRecord kRecord{
    18446744073709551615ULL,
    600,
    {{0, {"Main", {{"HUD", 0}, {"Play Button", 0}}, "Platform.Button"}},
     {95, {"Main", {{"HUD", 0}, {"Upgrades", 0}, {"Upgrade", 1}}, "VORKEngine.UpgradeButton"}},
     {95, {"Main", {{"Say \"hi\"/..", 0}}, "Platform.Button"}},
     {600, {"Main", {{"HUD", 0}, {"Upgrades", 0}, {"Upgrade", 0}}, "VORKEngine.UpgradeButton"}}}};

TEST(InputRecordFile, IsWrittenOneClickALineAndReadsBackTheSame) {
    const std::string text = App::InputRecordText(kRecord);
    // Pins the exact text, spaces and final newline included. A step numbered 0 is written as a
    // bare name, and another number makes it a pair, as in ["Upgrade", 1].
    EXPECT_EQ(text, R"({
  "seed": 18446744073709551615,
  "frames": 600,
  "clicks": [
    {"frame": 0, "scene": "Main", "path": ["HUD", "Play Button"], "kind": "Platform.Button"},
    {"frame": 95, "scene": "Main", "path": ["HUD", "Upgrades", ["Upgrade", 1]], "kind": "VORKEngine.UpgradeButton"},
    {"frame": 95, "scene": "Main", "path": ["Say \"hi\"/.."], "kind": "Platform.Button"},
    {"frame": 600, "scene": "Main", "path": ["HUD", "Upgrades", "Upgrade"], "kind": "VORKEngine.UpgradeButton"}
  ]
}
)");
    EXPECT_EQ(App::ParseInputRecord(text, "run.json"), kRecord);
    // With no clicks the list is empty, and this too has to read back equal.
    const InputRecord empty{7, 60, {}};
    EXPECT_EQ(App::ParseInputRecord(App::InputRecordText(empty), "run.json"), empty);
}

// The place must match exactly, while the fragment need only occur somewhere in the message. The
// text is a std::string because some cases build theirs at run time.
struct Case {
    const char* name;
    std::string text;
    const char* place;
    const char* fragment;
};

// GoogleTest finds this through the namespace of Case and prints the name in place of the object's
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Wraps click text in an otherwise valid record, so the click is the one thing wrong. Clicks("3")
// gives {"seed": 1, "frames": 100, "clicks": [3]}.
std::string Clicks(const std::string& clicks, int frames = 100) {
    return R"({"seed": 1, "frames": )" + std::to_string(frames) + R"(, "clicks": [)" + clicks +
           "]}";
}

// Each argument is pasted in as raw JSON, so a string must bring its own quotes. That lets a case
// put a value of the wrong type in one field, such as 7 for the scene, and leave the rest valid.
std::string Click(const std::string& frame, const std::string& path = R"(["HUD", "Play"])",
                  const std::string& scene = R"("Main")") {
    return R"({"frame": )" + frame + R"(, "scene": )" + scene + R"(, "path": )" + path +
           R"(, "kind": "Platform.Button"})";
}

// A path of count objects named "a".
std::string Names(int count) {
    // Names(2) gives ["a", "a"]. The opening bracket comes with the first name, so count must be
    // at least 1.
    std::string names;
    for (int i = 0; i < count; ++i) {
        names += (i == 0 ? "[\"a\"" : ", \"a\"");
    }
    return names + "]";
}

class BadRecord : public ::testing::TestWithParam<Case> {};

TEST_P(BadRecord, IsRefusedWithTheFileThePlaceAndWhatWasExpected) {
    const Case& c = GetParam();
    try {
        App::ParseInputRecord(c.text, "run.json");
        // Reached when the parser throws nothing. An exception of another type is not caught here
        // and fails the case as well.
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "run.json");
        EXPECT_EQ(e.Place(), c.place) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
}

// Many cases sit one step past a limit: frame 101 in a run of 100, a path of 65 objects, a 65th
// bracket at column 65, a seed of 2 to the power 64. In NotJson the text is 11 characters long, so
// column 12 is just past its end. In ClicksOutOfOrder the second 50 is accepted and the 49 at
// index 2 is refused. Case names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecord,
    ::testing::Values(
        Case{"NotJson", "{\"seed\": 1,", "line 1, column 12", "expected valid JSON"},
        Case{"NotAnObject", "[1, 2]", "/", "expected an object, but found an array"},
        Case{"NoSeed", R"({"frames": 1, "clicks": []})", "/", "expected a key 'seed'"},
        Case{"UnknownKey", R"({"seed": 1, "frames": 1, "clicks": [], "speed": 2})", "/speed",
             "expected only the keys 'seed', 'frames', 'clicks', but found 'speed'"},
        Case{"KeyTwice", R"({"seed": 1, "seed": 2, "frames": 1, "clicks": []})",
             "line 1, column 13", "has 'seed' twice"},
        Case{"NegativeSeed", R"({"seed": -1, "frames": 1, "clicks": []})", "/seed",
             "expected a seed from 0 to 18446744073709551615, but found -1"},
        Case{"SeedPastSixtyFourBits",
             R"({"seed": 18446744073709551616, "frames": 1, "clicks": []})", "/seed",
             "but found 1.8446744073709552e+19"},
        Case{"FractionalFrames", R"({"seed": 1, "frames": 1.5, "clicks": []})", "/frames",
             "expected the frames the run lasts from 0 to 1006632908, but found 1.5"},
        // As many as --seconds 16777216 runs.
        Case{"FramesPastTheLongestRun", R"({"seed": 1, "frames": 1006632909, "clicks": []})",
             "/frames", "but found 1006632909"},
        Case{"FramesAsText", R"({"seed": 1, "frames": "60", "clicks": []})", "/frames",
             "but found a string"},
        Case{"ClicksNotAList", R"({"seed": 1, "frames": 1, "clicks": {}})", "/clicks",
             "expected an array of clicks, but found an object"},
        Case{"ClickNotAnObject", Clicks("3"), "/clicks/0",
             "expected an object, but found an integer"},
        Case{"ClickWithoutKind", Clicks(R"({"frame": 1, "scene": "Main", "path": ["HUD"]})"),
             "/clicks/0", "expected a key 'kind'"},
        Case{"ClickAfterTheRun", Clicks(Click("101")), "/clicks/0/frame",
             "expected the frames run before the click from 0 to 100, but found 101"},
        Case{"ClicksOutOfOrder", Clicks(Click("50") + "," + Click("50") + "," + Click("49")),
             "/clicks/2/frame",
             "expected clicks in frame order: a frame of 50 or later (the click before's), but "
             "found 49"},
        Case{"SceneNotAName", Clicks(Click("1", R"(["HUD"])", "7")), "/clicks/0/scene",
             "expected the scene's name as a string, but found an integer"},
        Case{"EmptyPath", Clicks(Click("1", "[]")), "/clicks/0/path",
             "array of 1 to 64 objects, but found 0 of them"},
        Case{"PathAsOneText", Clicks(Click("1", R"("HUD/Play")")), "/clicks/0/path",
             "but found a string"},
        Case{"PathDeeperThanAnyInterface", Clicks(Click("1", Names(65))), "/clicks/0/path",
             "but found 65 of them"},
        Case{"StepNeitherNameNorPair", Clicks(Click("1", R"(["HUD", {"name": "Play"}])")),
             "/clicks/0/path/1", "expected an object's name, or [name, n]"},
        Case{"StepWithANegativeCount", Clicks(Click("1", R"(["HUD", ["Play", -1]])")),
             "/clicks/0/path/1/1", "but found -1"},
        Case{"NestedDeeperThanTheParserTakes", std::string(100, '[') + std::string(100, ']'),
             "line 1, column 65", "expected at most 64 levels of nesting"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An empty make function leaves the path naming nothing, which is itself a case.
struct FileCase {
    const char* name;
    // Makes what the path names.
    std::function<void(const fs::path&)> make;
    const char* fragment;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class BadRecordFile : public ::testing::TestWithParam<FileCase> {
protected:
    void SetUp() override {
        // The case name and process id keep cases and test processes running at the same time out
        // of each other's folders.
        folder_ = fs::temp_directory_path() / ("siege-records-" + std::string(GetParam().name) +
                                               "-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    // Removes a symbolic link itself and not its target, so the link to /dev/zero leaves the
    // device alone.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// Opening never blocks and reading never runs past the cap, whatever the path names.
TEST_P(BadRecordFile, IsRefusedBeforeItIsRead) {
    const fs::path path = folder_ / "run.json";
    GetParam().make(path);
    try {
        // A plain open of a FIFO with no writer would wait, and /dev/zero never ends, so a reader
        // that did not check first would hang here instead of failing.
        App::ReadInputRecord(path.string());
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), path.string());
        // The file is refused as a whole, so the place is the root and not a line or key.
        EXPECT_EQ(e.Place(), "/");
        EXPECT_NE(std::string(e.what()).find(GetParam().fragment), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecordFile,
    ::testing::Values(
        FileCase{"Missing", [](const fs::path&) {}, "but there is no such file"},
        FileCase{"Folder", [](const fs::path& path) { fs::create_directory(path); },
                 "but it is a folder, not a regular file"},
        FileCase{"Fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
                 "but it is a FIFO, not a regular file"},
        FileCase{"Device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
                 "but it is a device, not a regular file"},
        FileCase{"LargerThanTheCap",
                 [](const fs::path& path) {
                     // The temporary stream closes at the end of this statement, so the text is on
                     // disk before the resize.
                     std::ofstream(path) << Clicks("");
                     // One byte over the cap, the smallest size that must be refused. The file
                     // starts as a valid record and is extended with zero bytes.
                     fs::resize_file(path, App::kMaxInputRecordBytes + 1);
                 },
                 "expected a readable file of at most 4 MiB, but it is larger than 4 MiB"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
