#pragma once

#include <string>
#include <string_view>

namespace Platform {

enum class LogKind { Message, Warning };

// Where log lines go; the default sink writes messages to stdout and warnings to stderr.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogKind kind, std::string_view text) = 0;
};

// The platform log: messages and warnings, nothing more.
class Log {
public:
    static void Message(std::string_view text);
    static void Warning(std::string_view text);

    // Replaces the sink; nullptr restores the default. Returns the previous sink.
    static LogSink* SetSink(LogSink* sink);
};

}  // namespace Platform
