/*
 * Checks how ParseJson refuses bad JSON: text nested too deep, broken syntax, a number too large
 * for a double, or a key repeated in one object. The helpers build text of a chosen depth and turn
 * the thrown ContentError into a string, with "" standing for text that parsed. One EXPECT_EQ can
 * then cover both outcomes. Expected places are exact lines and columns, counted from 1, so a
 * changed space in a test text moves them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/JsonFile.h"

using Platform::ContentError;
using Platform::kMaxJsonDepth;
using Platform::ParseJson;

namespace {

std::string Arrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The innermost object stays empty, so Objects(3) gives {"a": {"a": {}}}. Each outer level takes
// six characters, which the column sums below rely on.
std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += i + 1 < depth ? R"({"a": )" : "{";
    }
    return text + std::string(depth, '}');
}

// The error the text is refused with; none when it parses.
std::optional<ContentError> ErrorIn(const std::string& text) {
    try {
        ParseJson(text, "f");
        return std::nullopt;
    } catch (const ContentError& e) {
        return e;
    }
}

// "" when the text parses, else the place of the error.
std::string PlaceOfError(const std::string& text) {
    const auto error = ErrorIn(text);
    return error ? error->Place() : "";
}

// The same with the error's whole text.
std::string ErrorOf(const std::string& text) {
    const auto error = ErrorIn(text);
    return error ? error->what() : "";
}

TEST(JsonFile, NestingUpToTheCapParsesAndOneLevelMoreFailsWhereItGoesTooDeep) {
    EXPECT_EQ(PlaceOfError(Arrays(kMaxJsonDepth)), "");
    EXPECT_EQ(PlaceOfError(Objects(kMaxJsonDepth)), "");
    EXPECT_EQ(PlaceOfError("[\n" + Arrays(kMaxJsonDepth) + "]"), "line 2, column 64");
    // The first kMaxJsonDepth levels take six columns each, so the brace that goes too deep is one
    // past them.
    EXPECT_EQ(PlaceOfError("\n" + Objects(kMaxJsonDepth + 1)),
              "line 2, column " + std::to_string(kMaxJsonDepth * 6 + 1));
    // Brackets inside strings are text.
    EXPECT_EQ(PlaceOfError("[\"" + std::string(100, '[') + "\\\"[\"]"), "");
}

TEST(JsonFile, SyntaxErrorsNameTheLineAndColumn) {
    EXPECT_EQ(PlaceOfError("{\n  \"a\": 1,\n  \"b\" 2\n}"), "line 3, column 7");
    // The end of the text is just past its last character.
    EXPECT_EQ(PlaceOfError("[1, 2"), "line 1, column 6");
    try {
        ParseJson("{]", "file.json");
        ADD_FAILURE() << "parsed";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "file.json");
        EXPECT_EQ(
            std::string(e.what()).rfind("file.json: line 1, column 2: expected valid JSON (", 0),
            0U)
            << e.what();
    }
}

TEST(JsonFile, ANumberTooLargeForADoubleIsAnErrorAtTheNumber) {
    try {
        // The minus sign is at column 8, so the place is the number's start, not its end.
        ParseJson("{\n  \"a\": 1,\n  \"b\": -2e999\n}", "file.json");
        ADD_FAILURE() << "parsed";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Place(), "line 3, column 8");
        EXPECT_NE(std::string(e.what()).find("expected valid JSON (number overflow"),
                  std::string::npos)
            << e.what();
    }
}

TEST(JsonFile, AKeyUsedTwiceInOneObjectIsAnErrorAtTheSecondOne) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // An object of more keys than are scanned one by one looks them up in a set instead.
    std::string many = "{";
    for (int i = 0; i < 20; ++i) {
        many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    // The brace takes 1 column, k0 to k9 take 9 each and k10 to k19 take 11 each: 1 + 90 + 110 =
    // 201, so the second k7 starts at column 202.
    many += "\"k7\": 0}";
    const Case cases[] = {
        {"TopObject", "{\"a\": 1,\n \"a\": 2}",
         "f: line 2, column 2: expected each key once in an object, but the top object has 'a' "
         "twice"},
        {"Nested", R"({"objects": [{"name": "A"}, {"id": "b", "name": "B", "name": "C"}]})",
         "f: line 1, column 54: expected each key once in an object, but /objects/1 has 'name' "
         "twice"},
        {"KeyNeedingEscapes", R"({"a/b": {"x\"y": 1, "x\"y": 2}})",
         "f: line 1, column 21: expected each key once in an object, but /a~1b has 'x\"y' twice"},
        {"ManyKeys", many,
         "f: line 1, column 202: expected each key once in an object, but the top object has "
         "'k7' twice"},
        {"SameKeyInSiblingObjects", R"([{"a": 1}, {"a": 2}])", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;
    }
}

}  // namespace
