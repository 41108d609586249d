#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Metrics {

// One value reported with an event: nothing, a flag, a number or a text.
class EventValue {
public:
    EventValue() = default;
    EventValue(bool value) : value_(value) {}
    EventValue(int32_t value) : value_(value) {}
    EventValue(int64_t value) : value_(value) {}
    EventValue(float value) : value_(value) {}
    EventValue(double value) : value_(value) {}
    // A null text is an empty value. Without this a literal would convert to bool.
    EventValue(const char* text);
    EventValue(std::string text) : value_(std::move(text)) {}

    // Empty for an empty value; "true" or "false"; numbers in decimal, floats in their shortest
    // exact form.
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string> value_;
};

// An event's named values, kept in the order they were given.
using EventData = std::vector<std::pair<std::string, EventValue>>;

// "Event: " and the name, then "-> key: value" for each entry, every line ending in CR LF.
std::string EventLogText(const std::string& eventName, const EventData& data);

}  // namespace Metrics
