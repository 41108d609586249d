#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Tests {

// Records every log line while alive, so tests can assert on expected warnings instead of
// printing them.
class LogCapture : public Platform::LogSink {
public:
    struct Line {
        Platform::LogKind kind;
        std::string text;
    };

    LogCapture() : previous_(Platform::Log::SetSink(this)) {}
    ~LogCapture() override { Platform::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(Platform::LogKind kind, std::string_view text) override {
        lines_.push_back({kind, std::string(text)});
    }

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Warnings() const;
    std::vector<std::string> Messages() const;
    void Clear() { lines_.clear(); }

private:
    Platform::LogSink* previous_;
    std::vector<Line> lines_;
};

}  // namespace Tests
