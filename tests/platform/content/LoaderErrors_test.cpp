/*
 * Loads broken scenes, templates and assets and checks that each failure gives one ContentError
 * with the right file, place and expectation, and leaves the running scene as it was. The table
 * kCases holds the inputs and expected errors, and one parameterised test runs them. That test
 * first loads a good scene and notes the counts of objects and scenes, then attempts the bad load
 * and compares. Two tests at the end cover what a failed template leaves behind and a failed load
 * from text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/platform/content/ContentTest.h"

using Platform::Content;
using Platform::ContentError;
using Platform::Lifecycle;
using Platform::SceneManager;

namespace ContentTests {
namespace {

// Picks the Content call a case goes through. PaletteAsset asks for a definite type, so it can
// fail on a file that is valid in itself but holds another type.
enum class Load { Scene, Template, Asset, PaletteAsset };

struct ErrorCase {
    // Also becomes the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Content files by path; the one at "scenes/Bad" (or the path below) is loaded.
    std::vector<std::pair<const char*, std::string>> files;
    // The content path of the file the error must blame. It can differ from the one loaded: in
    // AssetWithABadField a scene is loaded, but the bad value is in resources/Stats, so that file
    // is named.
    const char* failingFile;
    // A line and column when the text itself can't be parsed, else a path of keys and array
    // indexes from 0, such as /objects/1/layer. A lone / means the file as a whole.
    const char* place;
    // Text that must occur somewhere in the message. It need not be the whole wording, so a case
    // pins only the part that tells its error from others.
    const char* fragment;
    // The two defaults serve the many cases that load scenes/Bad as a scene. A case that sets path
    // must give load as well, since the initialisers go by position.
    Load load = Load::Scene;
    const char* path = "scenes/Bad";
};

// GoogleTest finds this through the parameter's namespace and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// A scene whose first object has a Recorder, to show that no hook runs on a failed load; the
// objects under test follow it, so their places start at /objects/1.
std::string Scene(const std::string& objects) {
    // The text goes in as it stands, so it may hold several objects split by commas. DuplicateId
    // passes two, which land at /objects/1 and /objects/2.
    return R"({"objects": [{"name": "Watcher", "components": [{"type": "Recorder"}]}, )" + objects +
           "]}";
}

// Here fields is a whole JSON object with its braces, unlike in WithSquad. The Kitchen lands at
// /objects/1/components/0, and the id "owner" gives cases an object to refer to.
std::string WithKitchen(const std::string& fields) {
    return Scene(R"({"id": "owner", "components": [{"type": "Kitchen", "fields": )" + fields +
                 "}]}");
}

// A squad led by the Recorder beside it, with the route, call sign and leader given unless
// fields says otherwise.
std::string WithSquad(const std::string& fields) {
    // The braces are written here, so fields is a bare list of members. Only those members reach
    // the Squad, so a case leaves one out by not naming it. The Squad is the second component,
    // hence /components/1 in the places.
    return Scene(R"({"components": [{"type": "Recorder", "id": "boss"}, {"type": "Squad", )"
                 R"("fields": {)" +
                 fields + "}}]}");
}

// The text before the first bracket is 13 characters long, so bracket n is at column 13 + n, and
// the 63rd is at column 76. The depth passed comes on top of the two levels around it.
std::string Nested(int depth) {
    return R"({"objects": [)" + std::string(depth, '[') + std::string(depth, ']') + "]}";
}

// Scenes other than the inert one that holds the loaded templates.
size_t ScenesBesidesTemplates() {
    size_t count = 0;
    for (size_t i = 0; i < SceneManager::SceneCount(); ++i) {
        const Platform::Scene& scene = SceneManager::SceneAt(i);
        // A scene is skipped only when it is both not loaded and named "(templates)". Loading a
        // template can bring that scene into being, which would otherwise look like a scene left
        // over from the failed load.
        count += scene.IsLoaded() || scene.Name() != "(templates)" ? 1 : 0;
    }
    return count;
}

// Joins the shared content fixture to GoogleTest's parameter interface, which TEST_P and GetParam
// need.
class LoaderErrors : public ContentTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoaderErrors, OneErrorNamesFilePlaceAndExpectationAndNothingIsCreated) {
    const ErrorCase& c = GetParam();
    Write("scenes/Before",
          R"({"objects": [{"name": "Old", "components": [{"type": "Recorder"}]}]})");
    // A good scene is running before the bad load, so the test can tell "nothing was created" from
    // "what was there got replaced".
    Platform::Scene& before = Content::LoadScene("scenes/Before");
    // A Ref turns false once its object is destroyed, so this one shows later whether the old root
    // outlived the failed load.
    const Ref<SceneObject> old = &before.RootAt(0);
    // Throws away the events of the good scene's own hooks. Without this the check for an empty
    // list after the failure could not hold.
    TakeEvents();
    // Both counts are taken after the good scene is up and before the case loads anything, so a
    // difference at the end comes from the failed load.
    const size_t liveBefore = Lifecycle::LiveObjectCount();
    const size_t scenesBefore = ScenesBesidesTemplates();
    // MissingSceneFile writes nothing here, which is how it gets its unreadable file.
    for (const auto& [path, text] : c.files) {
        Write(path, text);
    }

    try {
        switch (c.load) {
            case Load::Scene:
                Content::LoadScene(c.path);
                break;
            case Load::Template:
                Content::LoadTemplate(c.path);
                break;
            case Load::Asset:
                Content::LoadAsset(c.path);
                break;
            case Load::PaletteAsset:
                Content::LoadAsset<Palette>(c.path);
                break;
        }
        // Reached only when no error was thrown. The state checks after the try block still run.
        ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
        // The error names the file on disk, so the content path goes through the same mapping
        // instead of the table spelling out a root and an ending.
        const std::string file = Content::FilePath(c.failingFile);
        EXPECT_EQ(e.File(), file);
        EXPECT_EQ(e.Place(), c.place);
        // Finding the prefix at position 0 means the message starts with it. For LayerOutOfRange
        // it must begin with the file, then ": /objects/1/layer: expected ".
        EXPECT_EQ(std::string(e.what()).rfind(file + ": " + c.place + ": expected ", 0), 0U)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }

    // Scene puts a valid Recorder ahead of the broken object. Had its hooks run before the error
    // was found, its events would be in this list.
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // Compares addresses, so a fresh scene with the same content would not pass.
    EXPECT_EQ(&SceneManager::ActiveScene(), &before);
    EXPECT_TRUE(old);
    EXPECT_EQ(ScenesBesidesTemplates(), scenesBefore);
    // Templates that loaded whole on the way are kept; forgetting them leaves what was there.
    Content::Reset();
    EXPECT_EQ(Lifecycle::LiveObjectCount(), liveBefore);
}

// Most rows load scenes/Bad, with the fault placed after the Watcher object. In BadJson the second
// line has two spaces, then the brace at column 3, the key from 4 to 9, the value from 12 to 14
// and the comma at 15, so the stray closing brace is at column 16. DuplicateId blames the later
// use of the id, and the cycle cases blame the file whose reference closes the loop: A holds B and
// B holds A, so templates/B is named with the chain A, B, A.
const ErrorCase kCases[] = {
    {"BadJson",
     {{"scenes/Bad", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     "scenes/Bad",
     "line 2, column 16",
     "expected valid JSON"},
    {"NestedDeeperThanTheCap",
     {{"scenes/Bad", Nested(70)}},
     "scenes/Bad",
     // The outer object and the objects array are two levels; the 63rd bracket is the 65th.
     "line 1, column 76",
     "at most 64 levels"},
    {"NotAScene", {{"scenes/Bad", R"({"object": {}})"}}, "scenes/Bad", "/", "expected a scene"},
    {"AValueThatRefusesWhatItWasGiven",
     {{"scenes/Bad", Scene(R"({"components": [{"type": "Picky", "fields": {"limit": -1}}]})")}},
     "scenes/Bad",
     "/objects/1/components/0",
     "expected values a Picky accepts (limit"},
    {"UnknownObjectKey",
     {{"scenes/Bad", Scene(R"({"nmae": "typo"})")}},
     "scenes/Bad",
     "/objects/1/nmae",
     "not 'nmae'"},
    {"UnknownComponentType",
     {{"scenes/Bad", Scene(R"({"components": [{"type": "Recorder"}, {"type": "Nope"}]})")}},
     "scenes/Bad",
     "/objects/1/components/1/type",
     "no type 'Nope'"},
    {"AmbiguousShortTypeName",
     {{"scenes/Bad", Scene(R"({"components": [{"type": "Twin"}]})")}},
     "scenes/Bad",
     "/objects/1/components/0/type",
     "'Twin' names several types; use the qualified name"},
    {"TransformAsAComponent",
     {{"scenes/Bad", Scene(R"({"components": [{"type": "Platform.Transform"}]})")}},
     "scenes/Bad",
     "/objects/1/components/0/type",
     "other than the Transform"},
    {"FieldOfTheWrongType",
     {{"scenes/Bad", WithKitchen(R"({"ratio": "fast"})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/ratio",
     "expected a number, got a string"},
    {"UnknownField",
     {{"scenes/Bad", WithKitchen(R"({"nope": 1})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/nope",
     "ContentTests.Kitchen, but it has no 'nope'"},
    {"UnknownFieldNameNeedingEscapes",
     {{"scenes/Bad", WithKitchen(R"({"a/b~c": 1})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/a~1b~0c",
     "no 'a/b~c'"},
    {"FieldThatIsNotSerialised",
     {{"scenes/Bad", WithKitchen(R"({"scratch": 1})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/scratch",
     "not serialised"},
    {"NeededFieldLeftOut",
     {{"scenes/Bad", WithSquad(R"("leader": {"ref": "boss"}, "callSign": "Red")")}},
     "scenes/Bad",
     "/objects/1/components/1/fields",
     "expected 'route' of ContentTests.Squad, a list with at least one entry, but it is left out"},
    {"NeededListGivenEmpty",
     {{"scenes/Bad", WithSquad(R"("leader": {"ref": "boss"}, "route": [], "callSign": "Red")")}},
     "scenes/Bad",
     "/objects/1/components/1/fields/route",
     "expected a list with at least one entry, got []"},
    {"NeededReferenceGivenNone",
     {{"scenes/Bad", WithSquad(R"("leader": null, "route": [{}], "callSign": "Red")")}},
     "scenes/Bad",
     "/objects/1/components/1/fields/leader",
     "expected a reference to a ContentTests.Recorder, got null"},
    {"NeededTextGivenEmpty",
     {{"scenes/Bad", WithSquad(R"("leader": {"ref": "boss"}, "route": [{}], "callSign": "")")}},
     "scenes/Bad",
     "/objects/1/components/1/fields/callSign",
     R"(expected a text with at least one character, got "")"},
    {"ComponentWithoutTheFieldsItNeeds",
     {{"scenes/Bad", Scene(R"({"components": [{"type": "Squad"}]})")}},
     "scenes/Bad",
     "/objects/1/components/0",
     "expected 'leader' of ContentTests.Squad, a reference to a ContentTests.Recorder, but it is "
     "left out"},
    {"InsideAPlainObject",
     {{"scenes/Bad", Scene(R"({"name": "Plain", "inside": [{"path": "Child"}]})")}},
     "scenes/Bad",
     "/objects/1/inside",
     "(name, id, active, layer, position, rotation, scale, components, children, template), not "
     "'inside'"},
    {"InsideAChildTheTemplateLacks",
     {{"templates/Box", R"({"object": {"name": "Box", "children": [{"name": "Lid"}]}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/Box", "inside": [{"path": "Lid/Hinge"}]})")}},
     "scenes/Bad",
     "/objects/1/inside/0/path",
     "expected the names of a descendant of the template, but 'Lid' has no child 'Hinge'"},
    {"IntegerTooLargeFor32Bits",
     {{"scenes/Bad", WithKitchen(R"({"count": 2147483648})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/count",
     "fits 32 bits"},
    {"IntegerTooLargeFor64Bits",
     {{"scenes/Bad", WithKitchen(R"({"big": 9223372036854775808})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/big",
     "fits 64 bits"},
    {"FractionForAnInteger",
     {{"scenes/Bad", WithKitchen(R"({"count": 1.5})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/count",
     "whole number"},
    {"WrongLengthVector",
     {{"scenes/Bad", WithKitchen(R"({"v3": [1, 2]})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/v3",
     "expected [x, y, z]"},
    {"BadColour",
     {{"scenes/Bad", WithKitchen(R"({"tint": "#12345g"})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/tint",
     "#rrggbb"},
    {"BadFieldInAListOfStructs",
     {{"scenes/Bad", WithKitchen(R"({"route": [{"label": "a"}, {"at": "here"}]})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/route/1/at",
     "expected [x, y, z]"},
    {"UnknownEnumName",
     {{"scenes/Bad", WithKitchen(R"({"faction": "Purple"})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/faction",
     R"(one of "Neutral", "Red", "Blue" for ContentTests.Faction, got "Purple")"},
    {"UnknownFlagName",
     {{"scenes/Bad", WithKitchen(R"({"traits": ["Fast", "Slow"]})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/traits/1",
     R"(got "Slow")"},
    {"LayerOutOfRange",
     {{"scenes/Bad", Scene(R"({"layer": 32})")}},
     "scenes/Bad",
     "/objects/1/layer",
     "layer from 0 to 31, got 32"},
    {"DuplicateId",
     {{"scenes/Bad", Scene(R"({"id": "twin"}, {"children": [{"id": "twin"}]})")}},
     "scenes/Bad",
     "/objects/2/children/0/id",
     "'twin' is already used"},
    {"ReferenceToAMissingId",
     {{"scenes/Bad", WithKitchen(R"({"route": [{"marker": {"ref": "ghost"}}]})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/route/0/marker",
     "there is no 'ghost'"},
    {"ReferenceToATargetOfTheWrongType",
     {{"scenes/Bad", WithKitchen(R"({"recorder": {"ref": "owner"}})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/recorder",
     "reference to ContentTests.Recorder, but 'owner' is a Platform.SceneObject"},
    {"MalformedReference",
     {{"scenes/Bad", WithKitchen(R"({"target": "owner"})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/target",
     R"(null, {"ref": "<id>"} or {"asset": "<path>"})"},
    {"MissingAsset",
     {{"scenes/Bad", WithKitchen(R"({"config": {"asset": "resources/Nope"}})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/config",
     "no file"},
    {"AssetOfTheWrongType",
     {{"templates/Plain", R"({"object": {"name": "Plain"}})"},
      {"scenes/Bad", WithKitchen(R"({"config": {"asset": "templates/Plain"}})")}},
     "scenes/Bad",
     "/objects/1/components/0/fields/config",
     "asset holding a ContentTests.Config, but 'templates/Plain' is a Platform.SceneObject"},
    {"AssetWithABadField",
     {{"resources/Stats", R"({"type": "Config", "fields": {"health": "lots"}})"},
      {"scenes/Bad", WithKitchen(R"({"config": {"asset": "resources/Stats"}})")}},
     "resources/Stats",
     "/fields/health",
     "expected a number"},
    {"MissingTemplate",
     {{"scenes/Bad", Scene(R"({"template": "templates/Nope"})")}},
     "scenes/Bad",
     "/objects/1/template",
     "no file"},
    {"TemplateWithABadField",
     {{"templates/Broken",
       R"({"object": {"name": "Broken", "children": [{"name": "Part"}],
           "components": [{"type": "Kitchen", "fields": {"count": "x"}}]}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/Broken"})")}},
     "templates/Broken",
     "/object/components/0/fields/count",
     "expected a number"},
    {"TemplateContainingItself",
     {{"templates/Loop",
       R"({"object": {"name": "Loop", "children": [{"template": "templates/Loop"}]}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/Loop"})")}},
     "templates/Loop",
     "/object/children/0/template",
     "templates/Loop -> templates/Loop is a cycle"},
    {"TemplateThatIsAnInstanceOfItself",
     {{"templates/Echo", R"({"object": {"template": "templates/Echo", "name": "Echo"}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/Echo"})")}},
     "templates/Echo",
     "/object/template",
     "templates/Echo -> templates/Echo is a cycle"},
    {"TemplatesContainingEachOther",
     {{"templates/A", R"({"object": {"name": "A", "children": [{"template": "templates/B"}]}})"},
      {"templates/B",
       R"({"object": {"name": "B", "components": [{"type": "Recorder"}],
           "children": [{"template": "templates/A"}]}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/A"})")}},
     "templates/B",
     "/object/children/0/template",
     "templates/A -> templates/B -> templates/A is a cycle"},
    {"TemplateReferringToItselfAsAnAsset",
     {{"templates/Self",
       R"({"object": {"name": "Self", "components": [{"type": "Kitchen",
           "fields": {"other": {"asset": "templates/Self"}}}]}})"},
      {"scenes/Bad", Scene(R"({"template": "templates/Self"})")}},
     "templates/Self",
     "/object/components/0/fields/other",
     "templates/Self -> templates/Self is a cycle"},
    {"MissingSceneFile", {}, "scenes/Missing", "/", "readable file", Load::Scene, "scenes/Missing"},
    {"TemplateFileHoldingAScene",
     {{"templates/Odd", R"({"objects": []})"}},
     "templates/Odd",
     "/",
     "expected a template",
     Load::Template,
     "templates/Odd"},
    {"AssetOfAnUnknownType",
     {{"resources/Odd", R"({"type": "Kitchen", "fields": {}})"}},
     "resources/Odd",
     "/type",
     "data asset type",
     Load::Asset,
     "resources/Odd"},
    {"AssetAskedForAsAnotherType",
     {{"resources/Stats", R"({"type": "Config"})"}},
     "resources/Stats",
     "/type",
     "expected a ContentTests.Palette, got a ContentTests.Config",
     Load::PaletteAsset,
     "resources/Stats"},
};

// Runs the test once per row. GoogleTest would number the tests by default, so the lambda gives
// each the row's own name, which lets one case be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Cases, LoaderErrors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ContentTest, FailedTemplateKeepsTheTemplatesItLoadedOnTheWay) {
    // Two objects, a root and one child, which is the count the checks below expect.
    Write("templates/Good", R"({"object": {"name": "Good", "children": [{"name": "Part"}]}})");
    // The instance of Good comes first, so Good is loaded whole before layer 99, outside 0 to 31,
    // makes Bad fail.
    Write("templates/Bad", R"({"object": {"name": "Bad",
      "children": [{"template": "templates/Good"}, {"layer": 99}]}})");
    EXPECT_THROW(Content::LoadTemplate("templates/Bad"), ContentError);

    // Only the good template remains: its root and child.
    EXPECT_EQ(Lifecycle::LiveObjectCount(), 2U);
    // Asking again must give the kept template. A second reading of the file would raise the count
    // to 4.
    const Ref<SceneObject> good = &Content::LoadTemplate("templates/Good");
    EXPECT_EQ(Lifecycle::LiveObjectCount(), 2U);
    EXPECT_EQ(good->Name(), "Good");
}

TEST_F(ContentTest, FailedLoadFromTextLeavesNoScene) {
    // Taken before the load, so the check does not depend on how many scenes the fixture starts
    // with.
    const size_t scenes = SceneManager::SceneCount();
    // The Watcher ahead of the bad object is valid, yet it must not survive either: one bad object
    // undoes the whole scene.
    EXPECT_THROW(Content::LoadSceneFromText(Scene(R"({"layer": -1})"), "typed"), ContentError);
    EXPECT_EQ(SceneManager::SceneCount(), scenes);
    EXPECT_EQ(Lifecycle::LiveObjectCount(), 0U);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ContentTests
