#pragma once

#include <cstdint>
#include <vector>

#include "app/InputRecord.h"

namespace Platform {
class Button;
}

namespace App {

// Writes down every click the run takes (Platform::Clicks::OnClick), where it went and after
// how many frames, for a replay. Start it after the run's reset, which drops its subscription.
class InputRecorder {
public:
    explicit InputRecorder(uint64_t seed);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The run so far: its seed, the frames it has run and its clicks.
    InputRecord Record() const;

private:
    void OnClick(Platform::Button& button);

    uint64_t seed_;
    std::vector<RecordedClick> clicks_;
    bool warnedInFrame_ = false;
};

}  // namespace App
