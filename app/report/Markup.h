#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Report {

struct Attribute {
    std::string_view name;
    std::string_view value;
};

// Writes markup that reads as HTML and parses as XML alike: every element closed (empty ones as
// <tag/>), attribute values quoted, text and values escaped. A line ends after each element but
// a span, which sits in running text.
class Markup {
public:
    Markup& Open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
    // Closes the element opened last.
    Markup& Close();
    Markup& Empty(std::string_view tag, std::initializer_list<Attribute> attributes = {});
    Markup& Text(std::string_view text);
    // An element holding only text.
    Markup& Element(std::string_view tag, std::initializer_list<Attribute> attributes,
                    std::string_view text);
    // Markup of our own, as it is: the doctype, a style sheet.
    Markup& Raw(std::string_view markup);

    // Everything written, with every element closed.
    const std::string& Finished();

private:
    void StartTag(std::string_view tag, std::initializer_list<Attribute> attributes);

    std::string text_;
    std::vector<std::string> open_;
};

// Coordinates and sizes for attributes, to a tenth: "12.5", "300".
std::string Coordinate(double value);

}  // namespace Report
