/*
 * Builds markup by appending to one string. Open writes a start tag and pushes its name on a
 * stack, and Close takes the name back from there, so elements nest properly without callers
 * repeating it. Text and attribute values pass through AppendEscaped, while Raw markup and the
 * names of tags and attributes go in as given.
 */
#include "app/report/Markup.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Report {
namespace {

// Works byte by byte, so UTF-8 passes through whole. Single quotes need no escape, as attribute
// values stand in double quotes.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

void Markup::StartTag(std::string_view tag, std::initializer_list<Attribute> attributes) {
    text_ += '<';
    text_ += tag;
    for (const Attribute& attribute : attributes) {
        text_ += ' ';
        text_ += attribute.name;
        text_ += "=\"";
        AppendEscaped(text_, attribute.value);
        text_ += '"';
    }
}

Markup& Markup::Open(std::string_view tag, std::initializer_list<Attribute> attributes) {
    StartTag(tag, attributes);
    text_ += '>';
    open_.emplace_back(tag);
    return *this;
}

// An element must be open, since back() on an empty stack is undefined.
Markup& Markup::Close() {
    text_ += "</";
    text_ += open_.back();
    text_ += '>';
    // A line break after an element inside running text would read as a space.
    if (open_.back() != "span") {
        text_ += '\n';
    }
    open_.pop_back();
    return *this;
}

Markup& Markup::Empty(std::string_view tag, std::initializer_list<Attribute> attributes) {
    StartTag(tag, attributes);
    text_ += "/>\n";
    return *this;
}

Markup& Markup::Text(std::string_view text) {
    AppendEscaped(text_, text);
    return *this;
}

Markup& Markup::Element(std::string_view tag, std::initializer_list<Attribute> attributes,
                        std::string_view text) {
    return Open(tag, attributes).Text(text).Close();
}

Markup& Markup::Raw(std::string_view markup) {
    text_ += markup;
    return *this;
}

const std::string& Markup::Finished() {
    while (!open_.empty()) {
        Close();
    }
    return text_;
}

std::string Coordinate(double value) {
    std::array<char, 32> chars{};
    // Rounding first lets to_chars, which writes the shortest exact form, end at the tenth: 12.34
    // gives "12.3".
    const double tenths = std::round(value * 10.0) / 10.0;
    const auto result = std::to_chars(chars.data(), chars.data() + chars.size(), tenths);
    return {chars.data(), result.ptr};
}

}  // namespace Report
