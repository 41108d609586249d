/*
 * Checks the text an event value turns into and the log text built from an event's name and
 * entries.
 */
#include "framework/analytics/EventData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(EventValue, TextFormsOfEachKindOfValue) {
    // A null C string must read as empty text, like a value that was not set.
    const char* const none = nullptr;
    const std::vector<std::pair<Metrics::EventValue, std::string>> cases = {
        {{}, ""},
        {none, ""},
        {true, "true"},
        {false, "false"},
        {-3, "-3"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {0.1F, "0.1"},
        {2.0F, "2"},
        {1.0 / 3.0, "0.3333333333333333"},
        {"castle", "castle"},
        {std::string("gate 2"), "gate 2"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
    }
}

TEST(EventLogText, NameLineThenOneLinePerEntryInTheGivenOrder) {
    EXPECT_EQ(Metrics::EventLogText("start", {}), "Event: start\r\n");
    // "zeta" before "alpha" shows that entries are not sorted, and an empty value still gets its
    // line.
    EXPECT_EQ(Metrics::EventLogText("level", {{"zeta", 1}, {"alpha", "x"}, {"empty", {}}}),
              "Event: level\r\n-> zeta: 1\r\n-> alpha: x\r\n-> empty: \r\n");
}

}  // namespace
