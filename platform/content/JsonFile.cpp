#include "platform/content/JsonFile.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/FileIo.h"

namespace Platform {
namespace {

// Objects with more keys than this look for a second use of a key in a set instead of
// scanning, so that a hostile object of many keys still parses in linear time.
constexpr size_t kKeysScanned = 8;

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

// Hands the text to the parser and remembers the last character it read, so that events the
// parser reports without a position (a key, an opening bracket) can still be placed.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, const char** last) : at_(at), last_(last) {}

    reference operator*() const {
        *last_ = at_;
        return *at_;
    }
    TrackingIterator& operator++() {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** last_;
};

// The library's message without its "[json.exception...]" prefix, and for a syntax error
// without the position it repeats.
std::string Explanation(const std::string& what) {
    const size_t parse = what.find("parse error");
    if (parse != std::string::npos) {
        const size_t colon = what.find(": ", parse);
        if (colon != std::string::npos) {
            return what.substr(colon + 2);
        }
    }
    const size_t bracket = what.find("] ");
    return bracket != std::string::npos ? what.substr(bracket + 2) : what;
}

// Builds the document as the library's own builder does, in time linear in the text (the
// library's callback builder scans a container's elements each time one of them ends), and
// refuses what the builder lets through: nesting deeper than the cap and a key used twice in one
// object, which would otherwise silently keep the last value.
class DocumentBuilder {
public:
    using Object = Json::object_t;
    using Array = Json::array_t;

    DocumentBuilder(const std::string& text, const std::string& file) : text_(text), file_(file) {}

    Json Take() { return std::move(root_); }
    const char** Last() { return &last_; }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) {
        return Put(value);
    }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(size_t /*elements*/) { return Open(Json::value_t::object); }
    bool start_array(size_t /*elements*/) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        Level& level = levels_.back();
        Object& object = level.value->get_ref<Object&>();
        if (IsUsed(level, object, key)) {
            Fail(KeyStart(),
                 "expected each key once in an object, but " +
                     (PointerToTop().empty() ? std::string("the top object") : PointerToTop()) +
                     " has '" + key + "' twice");
        }
        if (level.keys) {
            level.keys->insert(key);
        } else if (object.size() == kKeysScanned) {
            level.keys.emplace();
            for (const auto& [known, value] : object) {
                level.keys->insert(known);
            }
            level.keys->insert(key);
        }
        // Appended directly: the ordered map's own insert looks for the key first.
        object.Object::Container::emplace_back(std::move(key), nullptr);
        slot_ = &object.back().second;
        return true;
    }

    bool parse_error(size_t byte, const std::string& token, const nlohmann::detail::exception& e) {
        const std::string reason = Explanation(e.what());
        // A number too large for a double is reported once it is read: its first character
        // is where it starts. For a syntax error the position is just past the character
        // that broke it.
        const bool overflow = e.id == 406;
        const size_t at =
            overflow ? byte - std::min(byte, token.size()) : (byte > 0 ? byte - 1 : 0);
        Fail(at, "expected valid JSON (" + reason + ")");
    }

private:
    struct Level {
        Json* value;
        std::optional<std::unordered_set<std::string>> keys;
    };

    [[noreturn]] void Fail(size_t byte, const std::string& problem) const {
        throw ContentError(file_, LineAndColumn(text_, byte), problem);
    }

    size_t LastByte() const {
        return last_ != nullptr ? static_cast<size_t>(last_ - text_.data()) : 0;
    }

    // The opening quote of the key just read: the parser stopped at its closing one, and every
    // quote inside it is escaped.
    size_t KeyStart() const {
        size_t at = LastByte();
        while (at > 0) {
            --at;
            if (text_[at] != '"') {
                continue;
            }
            size_t backslashes = 0;
            while (backslashes < at && text_[at - 1 - backslashes] == '\\') {
                ++backslashes;
            }
            if (backslashes % 2 == 0) {
                return at;
            }
        }
        return at;
    }

    static bool IsUsed(const Level& level, const Object& object, const std::string& key) {
        if (level.keys) {
            return level.keys->contains(key);
        }
        for (const auto& [known, value] : object) {
            if (known == key) {
                return true;
            }
        }
        return false;
    }

    // The JSON pointer of the innermost open container.
    std::string PointerToTop() const {
        std::string pointer;
        for (size_t i = 0; i + 1 < levels_.size(); ++i) {
            const Json& outer = *levels_[i].value;
            if (outer.is_array()) {
                pointer += '/';
                pointer += std::to_string(outer.size() - 1);
            } else {
                AppendPointerSegment(pointer, outer.get_ref<const Object&>().back().first);
            }
        }
        return pointer;
    }

    template <class Value>
    bool Put(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    template <class Value>
    Json* Place(Value&& value) {
        if (levels_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& container = *levels_.back().value;
        if (container.is_array()) {
            Array& array = container.get_ref<Array&>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        *slot_ = Json(std::forward<Value>(value));
        return slot_;
    }

    bool Open(Json::value_t kind) {
        if (levels_.size() >= static_cast<size_t>(kMaxJsonDepth)) {
            Fail(LastByte(),
                 "expected at most " + std::to_string(kMaxJsonDepth) + " levels of nesting");
        }
        // A container's elements only grow once it is closed, so the pointer stays valid.
        levels_.push_back({Place(kind), std::nullopt});
        return true;
    }

    bool Close() {
        levels_.pop_back();
        return true;
    }

    const std::string& text_;
    const std::string& file_;
    Json root_;
    std::vector<Level> levels_;
    Json* slot_ = nullptr;
    const char* last_ = nullptr;
};

}  // namespace

void AppendPointerSegment(std::string& pointer, std::string_view segment) {
    pointer += '/';
    // JSON pointer escapes: ~ as ~0, / as ~1.
    for (char c : segment) {
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
}

Json ParseJson(const std::string& text, const std::string& file) {
    DocumentBuilder builder(text, file);
    const char* begin = text.data();
    Json::sax_parse(TrackingIterator(begin, builder.Last()),
                    TrackingIterator(begin + text.size(), builder.Last()), &builder);
    return builder.Take();
}

Json ReadJsonFile(const std::string& fullPath, const std::string& file) {
    std::string text;
    std::string problem;
    if (!ReadRegularFile(fullPath, kMaxJsonFileBytes, text, problem)) {
        throw ContentError(file, "/",
                           "expected a readable file of at most " + ByteCount(kMaxJsonFileBytes) +
                               " at " + fullPath + ", but " + problem);
    }
    return ParseJson(text, file);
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
