/*
 * Filters the recorded lines by kind, oldest first, into a new list that stays valid after Clear
 * empties the capture; WorldTest::TakeWarnings relies on that.
 */
#include "tests/support/LogCapture.h"

namespace Tests {

std::vector<std::string> LogCapture::Warnings() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
        if (line.kind == Platform::LogKind::Warning) {
            out.push_back(line.text);
        }
    }
    return out;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
        if (line.kind == Platform::LogKind::Message) {
            out.push_back(line.text);
        }
    }
    return out;
}

}  // namespace Tests
