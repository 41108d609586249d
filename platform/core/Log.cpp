/*
 * Hands each log line to the current sink, a process-wide pointer that starts at the console sink
 * and is never null, so Message and Warning call it unchecked.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform {
namespace {

class ConsoleSink final : public LogSink {
public:
    void Write(LogKind kind, std::string_view text) override {
        std::FILE* stream = kind == LogKind::Warning ? stderr : stdout;
        if (kind == LogKind::Warning) {
            std::fputs("warning: ", stream);
        }
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
};

ConsoleSink consoleSink;
LogSink* currentSink = &consoleSink;

}  // namespace

void Log::Message(std::string_view text) {
    currentSink->Write(LogKind::Message, text);
}

void Log::Warning(std::string_view text) {
    currentSink->Write(LogKind::Warning, text);
}

LogSink* Log::SetSink(LogSink* sink) {
    LogSink* previous = currentSink;
    // The sink is borrowed, not owned: it must stay alive until another one replaces it.
    currentSink = sink != nullptr ? sink : &consoleSink;
    return previous;
}

}  // namespace Platform
