#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Platform {

using Json = nlohmann::ordered_json;

// Deeper nesting than any hand-written file needs; it keeps a hostile file from exhausting
// the stack of the recursive readers.
constexpr int kMaxJsonDepth = 64;

// Parses a content file's text; errors name the file and the line and column.
Json ParseJson(const std::string& text, const std::string& file);

// Reads and parses a file; a missing or unreadable file is a ContentError too.
Json ReadJsonFile(const std::string& fullPath, const std::string& file);

// "a number", "a string", ... for error messages.
const char* JsonKindName(const Json& value);

}  // namespace Platform
