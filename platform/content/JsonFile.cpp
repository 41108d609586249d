#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace Platform {
namespace {

std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the nesting first goes deeper than the cap; the parser's callback does not know.
size_t FirstTooDeepByte(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

struct TooDeep {};

// A number too large for a double is not a syntax error to the parser, so its error carries no
// position; the message quotes the number, which is found again in the text.
size_t QuotedTokenByte(const std::string& text, const std::string& message) {
    const size_t open = message.find('\'');
    const size_t close = open == std::string::npos ? open : message.find('\'', open + 1);
    if (close == std::string::npos) {
        return text.size();
    }
    const size_t at = text.find(message.substr(open + 1, close - open - 1));
    return at != std::string::npos ? at : text.size();
}

// The library's message without its "[json.exception...]" prefix.
std::string Explanation(const std::string& what) {
    const size_t bracket = what.find("] ");
    return bracket != std::string::npos ? what.substr(bracket + 2) : what;
}

}  // namespace

Json ParseJson(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
            // depth counts the containers around the event, so one that opens is one deeper.
            const bool opens = event == Json::parse_event_t::object_start ||
                               event == Json::parse_event_t::array_start;
            if (opens && depth >= kMaxJsonDepth) {
                throw TooDeep{};
            }
            return true;
        });
    } catch (const Json::parse_error& e) {
        // The library's message repeats the position; keep only its explanation.
        std::string what = e.what();
        const size_t colon = what.find(": ", what.find("parse error"));
        const std::string reason = colon != std::string::npos ? what.substr(colon + 2) : what;
        throw ContentError(file, LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0),
                           "expected valid JSON (" + reason + ")");
    } catch (const Json::out_of_range& e) {
        throw ContentError(file, LineAndColumn(text, QuotedTokenByte(text, e.what())),
                           "expected valid JSON (" + Explanation(e.what()) + ")");
    } catch (const TooDeep&) {
        throw ContentError(
            file, LineAndColumn(text, FirstTooDeepByte(text)),
            "expected at most " + std::to_string(kMaxJsonDepth) + " levels of nesting");
    }
}

Json ReadJsonFile(const std::string& fullPath, const std::string& file) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        throw ContentError(file, "/", "expected a readable file at " + fullPath);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), file);
}

const char* JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

}  // namespace Platform
