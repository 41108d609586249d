/*
 * Turns event values into text and builds the log entry of an event. EventLogText walks the
 * entries in order and calls ToString on each, which picks the conversion by the type the variant
 * holds.
 */
#include "framework/analytics/EventData.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace Metrics {

namespace {

template <class Number>
std::string ShortestText(Number value) {
    // 32 characters are enough for the number types of EventValue, the longest int64_t taking 20,
    // so the error code of to_chars is not checked.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

}  // namespace

EventValue::EventValue(const char* text) {
    // A std::string must not be built from null, so a null text leaves the variant at monostate.
    if (text != nullptr) {
        value_ = std::string(text);
    }
}

std::string EventValue::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Value, bool>) {
                // Handled before the numbers, since to_chars does not accept bool.
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else {
                return ShortestText(value);
            }
        },
        value_);
}

std::string EventLogText(const std::string& eventName, const EventData& data) {
    std::string text = "Event: " + eventName + "\r\n";
    for (const auto& [key, value] : data) {
        text += "-> " + key + ": " + value.ToString() + "\r\n";
    }
    return text;
}

}  // namespace Metrics
