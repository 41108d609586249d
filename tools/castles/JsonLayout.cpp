/*
 * Turns a JSON template into indented text, keeping together what fits on a line and opening up
 * the rest. LayOutTemplate opens the root object, then Value picks a layout for each item below
 * it: compact, keys one to a line, entries one to a line, or a wrapped list. Value, Opened and
 * Lines call one another on the way down, passing the depth that sets the indent.
 */
#include "tools/castles/JsonLayout.h"

namespace Castles {
namespace {

using Json = nlohmann::ordered_json;

// A target rather than a hard limit: an object with components but no children stays on one line
// however long, and a lone string is never split.
constexpr size_t kWidth = 100;

std::string Compact(const Json& value) {
    // ", " and ": " as people write them; dump() alone runs everything together.
    std::string text;
    if (value.is_object()) {
        text = "{";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            text += (first ? "" : ", ") + Json(key).dump() + ": " + Compact(item);
            first = false;
        }
        return text + "}";
    }
    if (value.is_array()) {
        text = "[";
        for (size_t i = 0; i < value.size(); ++i) {
            text += (i == 0 ? "" : ", ") + Compact(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

std::string Indent(size_t depth) {
    return std::string(depth * 2, ' ');
}

// A list of short items, as many to a line as fit.
std::string Wrapped(const Json& list, size_t depth) {
    std::string text = "[";
    std::string line;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string item = Compact(list[i]) + (i + 1 < list.size() ? "," : "");
        // The added 1 is the space before the item. At depth 0 the indent takes 2, so a line of 90
        // characters and an item of 8 make 101, and the item starts a new line.
        if (!line.empty() && Indent(depth + 1).size() + line.size() + 1 + item.size() > kWidth) {
            text += "\n" + Indent(depth + 1) + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    if (!line.empty()) {
        text += "\n" + Indent(depth + 1) + line;
    }
    return text + "\n" + Indent(depth) + "]";
}

std::string Value(const Json& value, size_t depth);

// Keys one to a line.
std::string Opened(const Json& object, size_t depth) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, item] : object.items()) {
        text += (first ? "\n" : ",\n") + Indent(depth + 1) + Json(key).dump() + ": " +
                Value(item, depth + 1);
        first = false;
    }
    return text + "\n" + Indent(depth) + "}";
}

std::string Lines(const Json& list, size_t depth) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        text += (i == 0 ? "\n" : ",\n") + Indent(depth + 1) + Value(list[i], depth + 1);
    }
    return text + (list.empty() ? "]" : "\n" + Indent(depth) + "]");
}

bool IsSceneObject(const Json& value) {
    return value.is_object() && (value.contains("children") || value.contains("components"));
}

std::string Value(const Json& value, size_t depth) {
    const std::string compact = Compact(value);
    if (IsSceneObject(value)) {
        if (!value.contains("children")) {
            return compact;
        }
        std::string text = "{";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            // Only these two lists go back through Value, by way of Lines, so nested objects can
            // open in turn; other keys stay compact.
            const bool listed = key == "components" || key == "children";
            text += (first ? "\n" : ",\n") + Indent(depth + 1) + Json(key).dump() + ": " +
                    (listed ? Lines(item, depth + 1) : Compact(item));
            first = false;
        }
        return text + "\n" + Indent(depth) + "}";
    }
    if (Indent(depth).size() + compact.size() <= kWidth) {
        return compact;
    }
    if (value.is_object()) {
        return Opened(value, depth);
    }
    if (value.is_array()) {
        // Wrapping needs each item to take 50 characters or fewer; a single longer one puts every
        // entry on its own line.
        bool small = true;
        for (const Json& item : value) {
            small = small && Compact(item).size() <= kWidth / 2;
        }
        return small ? Wrapped(value, depth) : Lines(value, depth);
    }
    return compact;
}

}  // namespace

std::string LayOutTemplate(const nlohmann::ordered_json& file) {
    return Opened(file, 0) + "\n";
}

}  // namespace Castles
