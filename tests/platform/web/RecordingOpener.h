#pragma once

#include <string>
#include <vector>

#include "platform/web/WebLinks.h"

namespace Tests {

// Takes the links in the system browser's place while it lives.
class RecordingOpener : public Platform::LinkOpener {
public:
    RecordingOpener() : previous_(Platform::WebLinks::SetOpener(this)) {}
    ~RecordingOpener() override { Platform::WebLinks::SetOpener(previous_); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    bool Open(const std::string& url, std::string& error) override {
        opened.push_back(url);
        error = failure;
        return failure.empty();
    }

    std::vector<std::string> opened;
    // Set, the opener fails with it.
    std::string failure;

private:
    Platform::LinkOpener* previous_;
};

}  // namespace Tests
