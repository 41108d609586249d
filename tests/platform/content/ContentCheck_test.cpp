/*
 * Checks that Platform::CheckContent reads a whole content folder and reports each problem as one
 * line with its file and place. A table row gives the files to write and the lines to expect; the
 * parameterized test writes the files, runs the check once and compares the lines in order.
 * Signpost, Milestone and Map attach their own check to their reflection data and report through
 * ContentFindings, which lets the rows cover town names defined in one file and used in another. A
 * last test nests templates that multiply past the limit on objects in one load.
 */
#include "platform/content/ContentCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentCheckAttribute.h"
#include "platform/reflection/TypeRegistry.h"
#include "tests/platform/content/ContentTest.h"

namespace ContentTests {
namespace {

using Platform::Content;
using Platform::ContentFindings;

// Stands in a town and points to another: the town it names is one any file may point to.
class Signpost : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Signpost, ::Platform::SceneComponent)

    std::string town;
    std::string pointsTo;

    // Describe hands this method over as an attribute, and the content check runs it from there;
    // no test calls it directly. A missing town is reported without returning, so pointsTo is
    // looked at as well. The paths start at the component, and its place is put in front of them:
    // /fields/town becomes /objects/1/components/0/fields/town in the line for scenes/North.
    void CheckContent(ContentFindings& findings) const {
        if (town.empty()) {
            findings.Warning("/fields/town", "expected the town the signpost stands in");
        } else {
            findings.Defines("town", town);
        }
        // The town may be defined in another file: a signpost in scenes/North points to Elm, which
        // resources/Map defines, and the one in templates/Post to Oak, which scenes/North defines,
        // and neither gives a line. No file defines Ash, so its use is reported at the path given
        // here.
        findings.Uses("town", pointsTo, "/fields/pointsTo");
    }
};

void Signpost::Describe(Platform::TypeBuilder<Signpost>& t) {
    t.Name("ContentTests.Signpost")
        .Attribute(Platform::ContentCheck<&Signpost::CheckContent>())
        .Field<&Signpost::town>("town")
        .Field<&Signpost::pointsTo>("pointsTo");
}

// Checked as the signpost it is.
class Milestone : public Signpost {
public:
    VORK_REFLECT_OBJECT(Milestone, ::ContentTests::Signpost)
};

// Adds only a name. The fields and the content check come from Signpost's description, and a row
// depends on that: its Milestone sets pointsTo and is expected to give the warning about the
// missing town.
void Milestone::Describe(Platform::TypeBuilder<Milestone>& t) {
    t.Name("ContentTests.Milestone");
}

// Towns defined outside any scene.
class Map : public Platform::DataAsset {
public:
    VORK_REFLECT_OBJECT(Map, ::Platform::DataAsset)

    std::vector<std::string> towns;

    // With an empty list the error is reported and the loop then runs zero times. Otherwise each
    // town is defined under the same word, "town", that Signpost uses, and this shared word is
    // what lets a signpost point to a town of a map. An asset has no place inside a scene, so its
    // path follows the file directly, as /fields/towns does for resources/Blank.
    void CheckContent(ContentFindings& findings) const {
        if (towns.empty()) {
            findings.Error("/fields/towns", "expected at least one town");
        }
        for (const std::string& town : towns) {
            findings.Defines("town", town);
        }
    }
};

void Map::Describe(Platform::TypeBuilder<Map>& t) {
    t.Name("ContentTests.Map")
        .Attribute(Platform::ContentCheck<&Map::CheckContent>())
        .Field<&Map::towns>("towns");
}

using Files = std::vector<std::pair<const char*, std::string>>;

struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Files files;
    // Each issue by the content path of its file and the rest of its line; "<path>" in the text
    // stands for that file as messages name it.
    Files lines;
};

// GoogleTest finds this overload by the argument's type; without it a failure would show the row
// as raw bytes instead of its name.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// Replaces each <path> by the file name that messages use. In "<scenes/Castle>" open is 0 and
// close is 14, so substr(1, 13) yields scenes/Castle, and the 15 characters with both brackets are
// replaced. A '<' in the text must have its '>' after it and may stand for nothing else.
std::string Expand(std::string text) {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const size_t close = text.find('>', open);
        const std::string file = Content::FilePath(text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, file);
        // Go on after the inserted name, so that a '<' within it would not be taken for another
        // marker.
        open += file.size();
    }
    return text;
}

class ContentCheck : public ContentTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    // The base comes first: it brings up the fresh platform and registers the shared types,
    // Kitchen, Config and Picky among them. The three added here exist only in this file.
    void SetUp() override {
        ContentTest::SetUp();
        Platform::TypeRegistry::Instance().RegisterTypes<Signpost, Milestone, Map>();
    }
};

TEST_P(ContentCheck, ListsEveryIssueOfEveryFileWithItsPlace) {
    const CheckCase& c = GetParam();
    for (const auto& [path, text] : c.files) {
        Write(path, text);
    }
    // Taken before the check to show at the end that the check leaves the content root as it found
    // it.
    const std::string root = Content::Root();

    const Platform::ContentCheckResult result = Platform::CheckContent();

    std::vector<std::string> expected;
    for (const auto& [path, rest] : c.lines) {
        expected.push_back(Content::FilePath(path) + ": " + Expand(rest));
    }
    std::vector<std::string> lines;
    for (const Platform::ContentIssue& issue : result.issues) {
        lines.push_back(issue.Line());
    }
    EXPECT_EQ(lines, expected);
    // A file counts even when nothing can be read from it: scenes/Bad does not parse and is still
    // one of two.
    EXPECT_EQ(result.files, c.files.size());
    EXPECT_EQ(Content::Root(), root);
}

// The order of the lines is tested too. Files come by path, so scenes/Main stands before
// templates/Broken although it is written later. Within a file, errors found while reading come
// first and those that need the built objects follow: Picky's refusal at component 0 is listed
// after the wrong type at component 1. An error is not repeated by what depends on it, as with the
// reference to "lost", whose component has an unknown type. Columns count from 1: in the second
// line of scenes/Bad the '}' after the comma is character 16.
const CheckCase kCases[] = {
    {"EveryPartThatFailsIsListedAndTheRestIsRead",
     {{"scenes/Main", R"({"objects": [
        {"name": "A", "nmae": "typo", "active": 3, "components": [
          {"type": "Nope", "id": "lost"},
          {"type": "Kitchen", "fields": {"count": "x", "flag": 1, "numbers": [1, "two", 3, "four"],
            "route": [{"label": 5}, {"label": "fine"}, {"at": [1]}],
            "target": {"ref": "missing"}, "recorder": {"ref": "lost"}, "other": {"ref": "c"}}},
          {"type": "Kitchen", "fields": {"nope": 1}, "enabled": "yes"}]},
        {"name": "B", "scale": 0, "children": [{"name": "C", "id": "c", "layer": 40}]}]})"}},
     {{"scenes/Main",
       "/objects/0/nmae: expected one of the keys of an object (name, id, active, layer, "
       "position, rotation, scale, components, children, template), not 'nmae'"},
      {"scenes/Main", "/objects/0/active: expected true or false, got an integer"},
      {"scenes/Main",
       "/objects/0/components/0/type: expected a known component type, but there is no type "
       "'Nope'"},
      {"scenes/Main", "/objects/0/components/1/fields/count: expected a number, got a string"},
      {"scenes/Main",
       "/objects/0/components/1/fields/flag: expected true or false, got an integer"},
      {"scenes/Main", "/objects/0/components/1/fields/numbers/1: expected a number, got a string"},
      {"scenes/Main", "/objects/0/components/1/fields/numbers/3: expected a number, got a string"},
      {"scenes/Main",
       "/objects/0/components/1/fields/route/0/label: expected a string, got an integer"},
      {"scenes/Main",
       "/objects/0/components/1/fields/route/2/at: expected [x, y, z], got an array"},
      {"scenes/Main", "/objects/0/components/2/enabled: expected true or false, got a string"},
      {"scenes/Main",
       "/objects/0/components/2/fields/nope: expected a field of ContentTests.Kitchen, but it "
       "has no 'nope'"},
      {"scenes/Main", "/objects/1/scale: expected a scale above 0 on every axis, got 0"},
      {"scenes/Main", "/objects/1/children/0/layer: expected a layer from 0 to 31, got 40"},
      // References resolve once every object exists; the one to what could not be built is
      // that error's, not one of its own.
      {"scenes/Main",
       "/objects/0/components/1/fields/target: expected the id of an object or component in "
       "this file, but there is no 'missing'"}}},
    {"ErrorsOfOneFileHideNoneOfAnother",
     {{"scenes/Bad", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"},
      {"scenes/Worse", R"({"objects": [{"active": 1}], "extra": true})"}},
     {{"scenes/Bad",
       "line 2, column 16: expected valid JSON (syntax error while parsing object key - "
       "unexpected '}'; expected string literal)"},
      {"scenes/Worse", "/extra: expected only the key 'objects' in a scene, not 'extra'"},
      {"scenes/Worse", "/objects/0/active: expected true or false, got an integer"}}},
    {"AValueRefusedOnceLoadedIsAnErrorAndAFieldThatFailedIsNotCheckedAgain",
     {{"scenes/Main", R"({"objects": [{"components": [
        {"type": "Picky", "fields": {"limit": -1}},
        {"type": "Signpost", "fields": {"town": "Oak", "pointsTo": 5}}]}]})"}},
     {{"scenes/Main", "/objects/0/components/1/fields/pointsTo: expected a string, got an integer"},
      {"scenes/Main",
       "/objects/0/components/0: expected values a Picky accepts (limit must not be negative)"}}},
    {"ABrokenTemplateIsListedAtItsFileAndOnceWhereItIsNamed",
     {{"templates/Broken", R"({"object": {"name": "B", "components": [
        {"type": "Kitchen", "fields": {"count": "x", "flag": 2}}]}})"},
      {"scenes/Main", R"({"objects": [{"template": "templates/Broken", "id": "b"},
        {"name": "User", "components": [{"type": "Kitchen", "fields": {"target": {"ref": "b"}}}],
         "children": [{"template": "templates/Broken"}]}]})"}},
     {{"scenes/Main",
       "/objects/0/template: expected a template that loads, but 'templates/Broken' failed to "
       "load"},
      {"scenes/Main",
       "/objects/1/children/0/template: expected a template that loads, but 'templates/Broken' "
       "failed to load"},
      {"templates/Broken", "/object/components/0/fields/count: expected a number, got a string"},
      {"templates/Broken",
       "/object/components/0/fields/flag: expected true or false, got an integer"}}},
    {"AnIdNamedInsideAnInstanceThatFailsIsThatErrorsAlone",
     {{"templates/Box", R"({"object": {"name": "Box", "children": [{"name": "Lid"}]}})"},
      {"templates/Broken", R"({"object": {"name": "B", "components": [
        {"type": "Kitchen", "fields": {"count": "x"}}]}})"},
      {"scenes/Main", R"({"objects": [
        {"template": "templates/Box", "inside": [{"path": "Hinge", "id": "hinge"},
                                                 {"path": "Lid", "id": "lid"}]},
        {"template": "templates/Broken", "inside": [{"path": "Lid", "id": "gone"}]},
        {"components": [{"type": "Kitchen", "fields": {"target": {"ref": "hinge"},
          "other": {"ref": "gone"}, "group": [{"ref": "lid"}]}}]}]})"}},
     {{"scenes/Main",
       "/objects/0/inside/0/path: expected the names of a descendant of the template, but 'Box' "
       "has no child 'Hinge'"},
      {"scenes/Main",
       "/objects/1/template: expected a template that loads, but 'templates/Broken' failed to "
       "load"},
      {"templates/Broken", "/object/components/0/fields/count: expected a number, got a string"}}},
    {"AFileNamedForWhatItIsNotSaysWhy",
     {{"scenes/Main", R"({"objects": [{"components": [
        {"type": "Kitchen", "fields": {"config": {"asset": "scenes/Other"}}}]}]})"},
      {"scenes/Other", R"({"objects": []})"}},
     {{"scenes/Main",
       "/objects/0/components/0/fields/config: expected an asset that loads, but 'scenes/Other' "
       "failed to load (expected an asset {\"type\": ..., \"fields\": {...}}, got an object)"}}},
    {"AReferenceToAnIdOfAnotherSceneNamesThatScene",
     {{"scenes/Castle", R"({"objects": [{"name": "Gate", "id": "gate"}]})"},
      {"scenes/Keep", R"({"objects": [{"name": "Gate", "id": "gate"}]})"},
      {"templates/Tower", R"({"object": {"name": "Tower", "id": "tower"}})"},
      {"scenes/Field", R"({"objects": [{"components": [{"type": "Kitchen", "fields":
        {"target": {"ref": "gate"}, "other": {"ref": "tower"}}}]}]})"}},
     {{"scenes/Field",
       "/objects/0/components/0/fields/target: expected the id of an object or component in "
       "this file, but 'gate' is only in another scene, <scenes/Castle> and <scenes/Keep>; a "
       "reference reaches only its own file"},
      {"scenes/Field",
       "/objects/0/components/0/fields/other: expected the id of an object or component in this "
       "file, but there is no 'tower'"}}},
    {"TypesCheckWhatTheyReadAndNamesAreComparedAcrossFiles",
     {{"resources/Map", R"({"type": "Map", "fields": {"towns": ["Elm"]}})"},
      {"resources/Blank", R"({"type": "Map"})"},
      {"templates/Post", R"({"object": {"components": [
        {"type": "Signpost", "fields": {"town": "Birch", "pointsTo": "Oak"}}]}})"},
      {"scenes/North", R"({"objects": [
        {"components": [{"type": "Signpost", "fields": {"town": "Oak", "pointsTo": "Elm"}}]},
        {"template": "templates/Post", "components": [
          {"type": "Milestone", "fields": {"pointsTo": "Ash"}}]}]})"}},
     {{"resources/Blank", "/fields/towns: expected at least one town"},
      {"scenes/North",
       "/objects/1/components/0/fields/town: warning: expected the town the signpost stands in"},
      {"scenes/North",
       "/objects/1/components/0/fields/pointsTo: expected the name of a town some content file "
       "defines, but none defines 'Ash'"}}},
    {"WhatIsNoKindOfContentSaysWhatItCouldBe",
     {{"misc/List", "[1]"}, {"misc/Odd", R"({"name": "x"})"}},
     {{"misc/List",
       "/: expected a scene {\"objects\": [...]}, a template {\"object\": {...}} or an asset "
       "{\"type\": ..., \"fields\": {...}}, got an array"},
      {"misc/Odd",
       "/: expected a scene {\"objects\": [...]}, a template {\"object\": {...}} or an asset "
       "{\"type\": ..., \"fields\": {...}}, got an object without their keys"}}},
    {"EveryPartOfAnAssetThatFailsIsListed",
     {{"resources/Config",
       R"({"type": "Config", "extra": 1, "fields": {"health": "x", "title": 3}})"}},
     {{"resources/Config", "/extra: expected only 'type' and 'fields' in an asset, not 'extra'"},
      {"resources/Config", "/fields/health: expected a number, got a string"},
      {"resources/Config", "/fields/title: expected a string, got an integer"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                             return std::string(info.param.name);
                         });

// An object after the cap would fail as the one before it did: the file ends there, also when
// a template it loads is where the cap is reached.
TEST_F(ContentCheck, TooManyObjectsEndTheFileWithOneError) {
    // Gives a template whose root has 800 children, all instances of the template at path. Two
    // levels multiply: one T1 is 1 + 800 = 801 objects, and T0 asks for 800 of those, 640800
    // objects, well over the limit of 524288.
    const auto many = [](const std::string& path) {
        std::string children;
        for (int i = 0; i < 800; ++i) {
            children += std::string(i == 0 ? "" : ", ") + R"({"template": ")" + path + R"("})";
        }
        return R"({"object": {"children": [)" + children + "]}}";
    };
    Write("templates/T0", many("templates/T1"));
    Write("templates/T1", many("templates/T2"));
    Write("templates/T2", R"({"object": {"name": "Leaf"}})");
    // The second object has an error of its own, "active": 1, which must not appear in the list
    // below.
    Write("scenes/Main", R"({"objects": [{"template": "templates/T0"}, {"active": 1}]})");

    const Platform::ContentCheckResult result = Platform::CheckContent();

    const std::string tooMany =
        "expected at most 524288 objects in one load, templates included, but this one builds "
        "more";
    std::vector<std::string> lines;
    for (const Platform::ContentIssue& issue : result.issues) {
        lines.push_back(issue.Line());
    }
    // The index 653 fits a count that takes in the templates' own objects: 1 for T2, 801 for T1, 1
    // for T0's root and 653 * 801 = 523053 for children 0 to 652 make 523856, and child 653 would
    // bring that to 524657. Without the originals of T1 and T2 the index would be 654. A change to
    // the 800, or to what is counted, moves this number.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         Content::FilePath("scenes/Main") + ": /objects/0/template: " + tooMany,
                         Content::FilePath("templates/T0") + ": /object/children/653: " + tooMany,
                     }));
}

}  // namespace
}  // namespace ContentTests
