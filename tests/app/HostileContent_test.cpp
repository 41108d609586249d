// Content as a mod, a broken download or a typo makes it: every case either loads and runs clean,
// or is refused with one ContentError naming the file, the place in it and what was expected.
// Nothing may crash, hang, read outside the content folder or quietly do something else.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Setup.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/render/NullBackend.h"
#include "platform/render/Renderer.h"
#include "tests/support/ContentWorld.h"

namespace {

namespace fs = std::filesystem;
using Platform::Content;
using Platform::ContentError;

using Files = std::vector<std::pair<std::string, std::string>>;

// One row of kCases, filled by position, so the order of the members matters. When failingFile is
// set, place and fragment must be set too, as they are compared as strings; when it is null, the
// other two are not read. The name becomes part of the test's name.
struct Case {
    const char* name;
    // Content files by content path; "scenes/Main" is the one loaded.
    Files files;
    // What a text file cannot be: FIFOs, links, huge or raw files. Given the content folder and
    // a folder beside it, outside the content.
    std::function<void(const fs::path& root, const fs::path& outside)> make;
    // The content path of the file the error is in; null for a load that runs clean.
    const char* failingFile;
    // The exact place the error must give: a path of keys and indices counted from 0, a bare slash
    // when the file as a whole cannot be read, or a line and column for a fault in the text, as in
    // KeyTwice.
    const char* place;
    const char* fragment;
};

// GoogleTest finds this by its name and argument type and prints the case's name when a test
// fails, instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Takes the inside of the list, so a caller with several objects puts the commas between them
// itself, and an index in an expected place counts the objects in that text.
std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// One object with one component, so the places of its fields begin with
// /objects/0/components/0/fields. The type and the fields go in as they are, without escaping;
// fields has to be JSON already.
std::string With(const std::string& type, const std::string& fields) {
    return Scene(R"({"name": "Thing", "components": [{"type": ")" + type + R"(", "fields": )" +
                 fields + "}]}");
}

// A template holds a single object rather than a list, so its places begin with /object and have
// no index.
std::string Template(const std::string& object) {
    return R"({"object": )" + object + "}";
}

// The file name goes in without escaping, so it must hold no quotes or backslashes.
std::string SoundAsset(const std::string& file) {
    return R"({"type": "Platform.AudioClip", "fields": {"file": ")" + file + R"("}})";
}

// A scene whose one object plays the sound asset sounds/Bad.
const std::string kPlaysBadSound =
    With("Platform.AudioSource", R"({"clip": {"asset": "sounds/Bad"}})");

// templates/T0 holds templates/T1, and so on: count templates in all. make tells what each
// template does with the next one.
Files Chain(int count, const std::function<std::string(int next)>& make) {
    // The scene counts as a level of its own: with T0 to T14 below it the load is 16 deep, which
    // is why a count of 15 passes. With 10000, loading T15 would be the 17th level, so the error
    // is placed in T14, the file that names it.
    Files files{{"scenes/Main", Scene(R"({"template": "templates/T0"})")}};
    for (int i = 0; i < count; ++i) {
        // The last template is a plain object that names no other, so the chain ends there: for a
        // count of 15, T14 holds End.
        files.emplace_back("templates/T" + std::to_string(i),
                           Template(i + 1 < count ? make(i + 1) : R"({"name": "End"})"));
    }
    return files;
}

// Nests through a child: the next template is loaded from /object/children/0/template.
std::string ChildOf(int next) {
    return R"({"name": "Link", "children": [{"template": "templates/T)" + std::to_string(next) +
           R"("}]})";
}

// Nests through the object itself, which is an instance of the next template, so the place is
// /object/template and no child is involved.
std::string InstanceOf(int next) {
    return R"({"name": "Link", "template": "templates/T)" + std::to_string(next) + R"("})";
}

// Nests through an asset reference in a component's field. No object is placed in another here,
// yet the loads still go one inside the other, and the same limit has to hold.
std::string ReferenceTo(int next) {
    return R"({"name": "Link", "components": [{"type": "VORKEngine.RamSkin", "fields":
        {"details": [{"asset": "templates/T)" +
           std::to_string(next) + R"("}]}}]})";
}

// An object holding that many instances of the template.
std::string Many(int count, const std::string& path) {
    // Two levels of this multiply. With a count of 800 one T1 is 801 objects, its own and 800
    // leaves, and T0 would come to 1 + 800 * 801 = 640801. The loaded T1 and its copies 0 to 652
    // make 654 * 801 = 523854, so the copy at index 653 is the one that passes 524288.
    std::string children;
    for (int i = 0; i < count; ++i) {
        // The first entry goes without a comma, as JSON allows none before it; a count of 0 gives
        // an empty list.
        children += (i == 0 ? R"({"template": ")" : R"(, {"template": ")") + path + R"("})";
    }
    return R"({"name": "Many", "children": [)" + children + "]}";
}

// Makes a file of the wanted size without writing its bytes: after the one brace the rest reads as
// zeros, and on most file systems takes up no room on the disk.
void Sparse(const fs::path& file, size_t bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the brace is in the file before
    // its size is changed.
    std::ofstream(file, std::ios::binary) << "{";
    fs::resize_file(file, bytes);
}

// Opening a FIFO for reading waits until someone opens it for writing, and nobody does here. A
// loader that opened it before looking at its kind would hang the test rather than fail it.
void Fifo(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // A failed ASSERT leaves only this helper; the case goes on and then fails again for want of
    // the expected error.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

// The target comes first, as in create_symlink, and need not be a regular file: one case links to
// a device, another to a whole folder. A relative target would be read from the folder that holds
// the link.
void Link(const fs::path& target, const fs::path& link) {
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
}

// The folder beside the content folder, as content names it.
std::string UpTo(const fs::path& outside) {
    // Holds only while outside is a direct neighbour of the content folder, as SetUp makes it. For
    // a content folder named world this gives ../world.outside.
    return "../" + outside.filename().string();
}

// For scenes that name the outside folder. Its name is known only once the fixture is set up,
// while the texts in the table are built before that, so such a scene is written from the case's
// make function.
void WriteMain(const fs::path& root, const std::string& text) {
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Main.json") << text;
}

// 64 * 1048576 + 1 = 67108865 bytes, the smallest size over the limit of 64 MiB.
constexpr size_t kOverTheCap = (size_t{64} << 20) + 1;

// The parameter comes in through WithParamInterface, so the same fixture serves the table of cases
// and the single TEST_F at the end. That last test has no parameter and must not call GetParam.
class HostileContent : public Tests::ContentWorld, public ::testing::WithParamInterface<Case> {
protected:
    // The base goes first, as the outside folder is named after Content::Root(). The renderer is a
    // member, so it is there before this runs and lasts until after TearDown.
    void SetUp() override {
        ContentWorld::SetUp();
        App::RegisterAllTypes();
        App::StartAudio(false);
        // The outside folder's path begins with the whole text of the content folder's path, for
        // example /tmp/world and /tmp/world.outside. A check that compared only the beginnings of
        // the two strings would take it for a folder inside.
        outside_ = fs::path(Content::Root()).parent_path() /
                   (fs::path(Content::Root()).filename().string() + ".outside");
        // Clears what a broken-off run may have left under the same name; a folder that is not
        // there is no error.
        fs::remove_all(outside_);
        fs::create_directories(outside_);
    }
    void TearDown() override {
        ContentWorld::TearDown();
        Platform::Audio::Shutdown();
        fs::remove_all(outside_);
    }

    fs::path outside_;
    // Frames are gathered for drawing, as a headless run does.
    Platform::Renderer renderer_{std::make_unique<Platform::NullBackend>()};
};

// Writes the case's files, lets make add the rest, then loads scenes/Main and runs it for 30
// frames. Only a ContentError is caught, so any other exception fails the test, and an error
// thrown while the frames run is held to the same expectations as one from loading.
TEST_P(HostileContent, LoadsAndRunsCleanOrFailsWithOneClearError) {
    const Case& c = GetParam();
    for (const auto& [path, text] : c.files) {
        Write(path, text);
    }
    // Comes after the text files, so make can link to them or put something beside them. A nullptr
    // in the table gives an empty function, which tests as false here.
    if (c.make) {
        c.make(Content::Root(), outside_);
    }
    try {
        Content::LoadScene("scenes/Main");
        // Reached only when loading did not throw. A case that names a failing file fails at this
        // line, and its frames still run.
        EXPECT_EQ(c.failingFile, nullptr) << "loaded";
        Frames(30);
    } catch (const ContentError& e) {
        // Stops here when a clean case was refused, as the lines below build strings from
        // failingFile, place and fragment, which are null in such a case.
        ASSERT_NE(c.failingFile, nullptr) << e.what();
        const std::string file = Content::FilePath(c.failingFile);
        EXPECT_EQ(e.File(), file);
        EXPECT_EQ(e.Place(), c.place);
        // Searching backwards from position 0 finds the text only at the very start, so the
        // message has to open with the file, then the place, each followed by a colon and a space.
        EXPECT_EQ(std::string(e.what()).rfind(file + ": " + c.place + ": ", 0), 0U) << e.what();
        // The fragment may stand anywhere in the message, so a case can leave out what changes
        // from run to run, such as the path of the outside folder.
        EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
}

// A row ending in three nulls must load and run; the others name the file, the place and part of
// the message. Several limits are tried from both sides: 10000 trail points pass and 2000000000 do
// not, a field of view of 179 passes and 180 does not. The table is built at program start in the
// order of this file, so kPlaysBadSound and the other constants it uses must stay above it.
const Case kCases[] = {
    // Capacities that would not fit in memory, or divide by a zero size once Awake failed.
    {"TrailOfTwoBillionPoints",
     {{"scenes/Main", With("Platform.TrailRenderer", R"({"maxPoints": 2000000000})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/maxPoints",
     "expected a whole number from 2 to 10000, got 2000000000"},
    {"TrailAtItsCap",
     {{"scenes/Main", With("Platform.TrailRenderer", R"({"maxPoints": 10000})")}},
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"HundredMillionParticles",
     {{"scenes/Main", With("Platform.ParticleSystem", R"({"maxParticles": 100000000})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/maxParticles",
     "expected a whole number from 0 to 10000, got 100000000"},
    {"BillionParticlesASecond",
     {{"scenes/Main", With("Platform.ParticleSystem", R"({"emissionRate": 1e9})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/emissionRate",
     "expected a number from 0 to 1e+06"},
    {"ParticlesAtTheirCapsSeenByACamera",
     {{"scenes/Main", Scene(R"({"name": "Eye", "components": [{"type": "Platform.Camera",
                 "fields": {"isMain": true}}]},
               {"name": "Sparks", "position": [0, 0, 5], "components": [
                 {"type": "Platform.ParticleSystem", "fields": {"maxParticles": 10000,
                  "emissionRate": 1e6, "startLifetime": {"min": 10, "max": 10}}}]})")}},
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    // Templates nested without end: the stack, and a copy of all below in every template.
    {"ChainOfTenThousandTemplates", Chain(10000, ChildOf), nullptr, "templates/T14",
     "/object/children/0/template",
     "expected templates and assets that load each other at most 16 deep, but loading "
     "'templates/T15' from here goes deeper"},
    {"ChainWithinTheCap", Chain(15, ChildOf), nullptr, nullptr, nullptr, nullptr},
    {"ChainOfInstances", Chain(10000, InstanceOf), nullptr, "templates/T14", "/object/template",
     "at most 16 deep"},
    {"ChainOfReferences", Chain(10000, ReferenceTo), nullptr, "templates/T14",
     "/object/components/0/fields/details/0", "at most 16 deep"},
    // A few small files that would build millions of objects.
    {"TemplatesThatMultiply",
     {{"scenes/Main", Scene(R"({"template": "templates/T0"})")},
      {"templates/T0", Template(Many(800, "templates/T1"))},
      {"templates/T1", Template(Many(800, "templates/T2"))},
      {"templates/T2", Template(R"({"name": "Leaf"})")}},
     nullptr,
     "templates/T0",
     "/object/children/653",
     "expected at most 524288 objects in one load, templates included, but this one builds more"},
    // Files that never end or never answer.
    {"SceneIsAFifo",
     {},
     [](const fs::path& root, const fs::path&) { Fifo(root / "scenes/Main.json"); },
     "scenes/Main",
     "/",
     "it is a FIFO, not a regular file"},
    {"SceneLargerThanTheCap",
     {},
     [](const fs::path& root, const fs::path&) { Sparse(root / "scenes/Main.json", kOverTheCap); },
     "scenes/Main",
     "/",
     "expected a readable file of at most 64 MiB"},
    {"TemplateIsAFolder",
     {{"scenes/Main", Scene(R"({"template": "templates/Odd"})")}},
     [](const fs::path& root, const fs::path&) {
         // A folder bearing the name of the template's file. It counts as no file at all, so the
         // error is placed where the scene names the template and not in the template.
         fs::create_directories(root / "templates/Odd.json");
     },
     "scenes/Main",
     "/objects/0/template",
     "expected a template, but there is no file"},
    {"SoundIsAFifo",
     {{"scenes/Main", kPlaysBadSound}, {"sounds/Bad", SoundAsset("sounds/bad.wav")}},
     [](const fs::path& root, const fs::path&) { Fifo(root / "sounds/bad.wav"); },
     "sounds/Bad",
     "/fields/file",
     "it is a FIFO, not a regular file; a sound is read only from a regular file of at most 64 "
     "MiB"},
    {"SoundLargerThanTheCap",
     {{"scenes/Main", kPlaysBadSound}, {"sounds/Bad", SoundAsset("sounds/bad.wav")}},
     [](const fs::path& root, const fs::path&) { Sparse(root / "sounds/bad.wav", kOverTheCap); },
     "sounds/Bad",
     "/fields/file",
     "it is larger than 64 MiB"},
    {"SoundLinkedToAnEndlessDevice",
     {{"scenes/Main", kPlaysBadSound}, {"sounds/Bad", SoundAsset("sounds/bad.wav")}},
     [](const fs::path& root, const fs::path&) { Link("/dev/zero", root / "sounds/bad.wav"); },
     "sounds/Bad",
     "/fields/file",
     "'sounds/bad.wav' leads outside the content folder, to /dev/zero"},
    // Paths that lead outside the content folder, to files that are there.
    {"TemplateUpAndOut",
     {},
     [](const fs::path& root, const fs::path& outside) {
         // The file outside is a proper template, so where it lies is the only ground for refusing
         // it, and the error belongs to the scene that names it.
         std::ofstream(outside / "Evil.json") << R"({"object": {"name": "Evil"}})";
         WriteMain(root, Scene(R"({"template": ")" + UpTo(outside) + R"(/Evil"})"));
     },
     "scenes/Main",
     "/objects/0/template",
     "leads outside the content folder"},
    {"TemplateByAbsolutePath",
     {{"scenes/Main", Scene(R"({"template": "/etc/passwd"})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/template",
     "expected a template inside the content folder, but '/etc/passwd.json' is an absolute path"},
    {"TemplateWithANul",
     {{"scenes/Main", Scene(R"({"template": "templates/A\u0000/../../x"})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/template",
     "holds a NUL character"},
    {"TemplateThroughALinkedFolder",
     {{"scenes/Main", Scene(R"({"template": "linked/Evil"})")}},
     [](const fs::path& root, const fs::path& outside) {
         // The path linked/Evil has no dots in it and looks like one inside the folder; only
         // following the link shows where it leads.
         std::ofstream(outside / "Evil.json") << R"({"object": {"name": "Evil"}})";
         Link(outside, root / "linked");
     },
     "scenes/Main",
     "/objects/0/template",
     "leads outside the content folder"},
    {"TemplateThroughALinkInsideTheFolder",
     {{"scenes/Main", Scene(R"({"template": "templates/Alias"})")},
      {"templates/Real", Template(R"({"name": "Real"})")}},
     [](const fs::path& root, const fs::path&) {
         // The counterpart of the case above: a link is not refused for being a link, and one that
         // ends inside the content folder loads like a file.
         Link(root / "templates/Real.json", root / "templates/Alias.json");
     },
     nullptr,
     nullptr,
     nullptr},
    {"AssetUpAndOut",
     {},
     [](const fs::path& root, const fs::path& outside) {
         // A complete sound asset, so that the refusal comes from its path and from nothing in the
         // file. Here the path stands in a component's field, not in a template key.
         std::ofstream(outside / "Sound.json") << SoundAsset("sounds/click.wav");
         WriteMain(root, With("Platform.AudioSource",
                              R"({"clip": {"asset": ")" + UpTo(outside) + R"(/Sound"}})"));
     },
     "scenes/Main",
     "/objects/0/components/0/fields/clip",
     "leads outside the content folder"},
    {"SoundFileByAbsolutePath",
     {{"scenes/Main", kPlaysBadSound}, {"sounds/Bad", SoundAsset("/etc/passwd")}},
     nullptr,
     "sounds/Bad",
     "/fields/file",
     "expected a path inside the content folder, but '/etc/passwd' is an absolute path"},
    {"SoundFileUpAndOut",
     {{"scenes/Main", kPlaysBadSound},
      {"sounds/Bad", SoundAsset("../../../../../../../../etc/passwd")}},
     nullptr,
     "sounds/Bad",
     "/fields/file",
     "leads outside the content folder, to /etc/passwd"},
    {"PictureUpAndOut",
     {{"scenes/Main", With("Platform.Image", R"({"sprite": {"asset": "sprites/Bad"}})")},
      {"sprites/Bad",
       R"({"type": "Platform.Sprite", "fields": {"texturePath": "../../secret.png"}})"}},
     nullptr,
     "sprites/Bad",
     "/fields/texturePath",
     "leads outside the content folder"},
    // Values that make no sense, and typos that would quietly be something else.
    {"KeyTwice",
     {{"scenes/Main", "{\"objects\": [{\"name\": \"A\",\n  \"name\": \"B\"}]}"}},
     nullptr,
     "scenes/Main",
     "line 2, column 3",
     "expected each key once in an object, but /objects/0 has 'name' twice"},
    {"PositionPastTheFloatRange",
     {{"scenes/Main", Scene(R"({"position": [1e39, 0, 0]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/position/0",
     "expected a number within the float range"},
    {"FieldPastTheFloatRange",
     {{"scenes/Main", With("Platform.TrailRenderer", R"({"time": -1e39})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/time",
     "expected a number within the float range"},
    {"FlatScale",
     {{"scenes/Main", Scene(R"({"scale": [1, 0, 1]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/scale",
     "expected a scale above 0 on every axis, got [1,0,1]"},
    {"MirroredScale",
     {{"scenes/Main", Scene(R"({"scale": -1})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/scale",
     "expected a scale above 0 on every axis"},
    {"FlatBox",
     {{"scenes/Main", With("Platform.BoxCollider", R"({"size": [1, 0, 1]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/size/1",
     "expected a number above 0, got 0"},
    {"NegativeSphere",
     {{"scenes/Main", With("Platform.SphereCollider", R"({"radius": -1})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/radius",
     "expected a number above 0, got -1"},
    {"FlatCapsule",
     {{"scenes/Main", With("Platform.CapsuleCollider", R"({"height": 0})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/height",
     "expected a number above 0"},
    {"CapsuleAlongNoAxis",
     {{"scenes/Main", With("Platform.CapsuleCollider", R"({"direction": 3})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/direction",
     "expected a whole number from 0 to 2, got 3"},
    {"FlatBox2D",
     {{"scenes/Main", With("Platform.BoxCollider2D", R"({"size": [0, 1]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/size/0",
     "expected a number above 0"},
    {"PointCircle",
     {{"scenes/Main", With("Platform.CircleCollider2D", R"({"radius": 0})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/radius",
     "expected a number above 0"},
    {"WeightlessBody",
     {{"scenes/Main", With("Platform.Rigidbody", R"({"mass": 0})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/mass",
     "expected a number above 0, got 0"},
    {"PushingDrag",
     {{"scenes/Main", With("Platform.Rigidbody", R"({"drag": -0.5})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/drag",
     "expected a number of 0 or more, got -0.5"},
    {"InvisibleText",
     {{"scenes/Main", With("Platform.Text", R"({"fontSize": 0})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/fontSize",
     "expected a whole number above 0, got 0"},
    {"NearClipAtTheEye",
     {{"scenes/Main", With("Platform.Camera", R"({"nearClip": 0})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/nearClip",
     "expected a number above 0"},
    {"FarClipBeforeTheNearOne",
     {{"scenes/Main", With("Platform.Camera", R"({"nearClip": 10, "farClip": 5})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0",
     "expected values a Camera accepts (farClip must be beyond nearClip, got 5 and 10)"},
    {"FieldOfViewAllAround",
     {{"scenes/Main", With("Platform.Camera", R"({"fieldOfView": 180})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/fieldOfView",
     "expected a number above 0 and below 180, got 180"},
    {"FlatCanvas",
     {{"scenes/Main", With("Platform.Canvas", R"({"referenceResolution": [1080, 0]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/0/fields/referenceResolution/1",
     "expected a number above 0"},
    // What the game cannot play without: a castle without a way in, a location without its
    // castle or its spawn region.
    {"CastleWithoutAWayIn",
     {{"scenes/Main",
       Scene(R"({"name": "Keep", "components": [{"type": "VORKEngine.HealthComponent"},
               {"type": "Castle", "fields": {"localEnterPath": []}}]})")}},
     nullptr,
     "scenes/Main",
     "/objects/0/components/1/fields/localEnterPath",
     "expected a list with at least one entry, got []"},
    {"LocationWithoutACastle",
     {{"scenes/Main",
       Scene(R"({"name": "Spawn", "components": [{"type": "GameRegion2D", "id": "spawn"}]},
               {"name": "Level", "components": [
                 {"type": "Location", "fields": {"spawner": {"ref": "spawn"}}}]})")}},
     nullptr,
     "scenes/Main",
     "/objects/1/components/0/fields",
     "expected 'castle' of Location, a reference to a Castle, but it is left out"},
    {"LocationWithoutASpawnRegion",
     {{"scenes/Main",
       Scene(R"({"name": "Keep", "components": [{"type": "VORKEngine.HealthComponent"},
               {"type": "Castle", "id": "castle", "fields": {"localEnterPath": [[0, 0, 1]]}}]},
               {"name": "Level", "components": [
                 {"type": "Location", "fields": {"castle": {"ref": "castle"},
                  "spawner": null}}]})")}},
     nullptr,
     "scenes/Main",
     "/objects/1/components/0/fields/spawner",
     "expected a reference to a GameRegion2D, got null"},
    {"SaneValuesEverywhere",
     {{"scenes/Main", Scene(R"({"name": "Eye", "components": [{"type": "Platform.Camera", "fields":
                  {"nearClip": 0.1, "farClip": 100, "fieldOfView": 179, "isMain": true}}]},
               {"name": "Crate", "scale": 0.5, "position": [0, 5, 5], "components": [
                 {"type": "Platform.Rigidbody", "fields": {"mass": 0.1, "drag": 0}},
                 {"type": "Platform.BoxCollider", "fields": {"size": [1, 2, 3]}},
                 {"type": "Platform.TrailRenderer", "fields": {"maxPoints": 2}}]},
               {"name": "Ui", "components": [{"type": "Platform.Canvas",
                 "fields": {"referenceResolution": [1, 1]}}], "children": [
                 {"name": "Label", "components": [{"type": "Platform.RectTransform"},
                   {"type": "Platform.Text", "fields": {"fontSize": 1}}]}]})")}},
     nullptr,
     nullptr,
     nullptr,
     nullptr},
};

// Makes one test of each row, so a single case can be run by its name, for example
// Cases/HostileContent.LoadsAndRunsCleanOrFailsWithOneClearError/KeyTwice.
INSTANTIATE_TEST_SUITE_P(Cases, HostileContent, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // no name twice, which binds the names in the table.
                             return std::string(info.param.name);
                         });

// What only shows once the object wakes is a warning that names the object and its file.
TEST_F(HostileContent, AValueThatCanOnlyBeCheckedAtAwakeIsAWarningNamingTheFile) {
    // Each 3e38 is within the float range, which ends near 3.4e38, so loading has nothing to
    // refuse. The child's world position is the sum of both, 6e38, which overflows to infinity and
    // shows only when the body wakes.
    Write("scenes/Main", Scene(R"({"name": "Far", "position": [3e38, 0, 0], "children": [
        {"name": "Body", "position": [3e38, 0, 0], "components": [
          {"type": "Platform.Rigidbody"}]}]})"));
    Content::LoadScene("scenes/Main");
    // The list must hold this one warning and no other. It names the child that failed, not its
    // parent Far.
    EXPECT_EQ(TakeWarnings(),
              std::vector<std::string>{"Awake of 'Body' in " + Content::FilePath("scenes/Main") +
                                       " failed: Rigidbody of 'Body': position must be finite, got "
                                       "(inf, 0, 0)"});
    // The scene keeps running after the failed Awake; these frames must pass without an exception.
    Frames(10);
}

}  // namespace
