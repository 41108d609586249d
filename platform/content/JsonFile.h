#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Platform {

using Json = nlohmann::ordered_json;

// Deeper nesting than any hand-written file needs; it keeps a hostile file from exhausting
// the stack of the recursive readers.
constexpr int kMaxJsonDepth = 64;

// Far more than any scene needs, yet small enough that a file's parsed form fits in memory.
constexpr size_t kMaxJsonFileBytes = size_t{64} << 20;

// Parses a content file's text; errors name the file and the line and column. A key used twice
// in one object is an error at the second one.
Json ParseJson(const std::string& text, const std::string& file);

// Reads and parses a file; a missing or unreadable file, or anything but a regular file of at
// most kMaxJsonFileBytes, is a ContentError too.
Json ReadJsonFile(const std::string& fullPath, const std::string& file);

// Appends "/segment" to a JSON pointer, escaping ~ and / as the pointer syntax asks.
void AppendPointerSegment(std::string& pointer, std::string_view segment);

// "a number", "a string", ... for error messages.
const char* JsonKindName(const Json& value);

}  // namespace Platform
