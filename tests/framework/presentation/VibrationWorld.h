#pragma once

#include <cstdint>
#include <string>

#include "platform/vibration/Vibration.h"
#include "platform/vibration/VibrationService.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"

namespace VibrationTests {

// Notes what the game asks of the host's vibration instead of vibrating anything.
class RecordingVibration final : public Platform::VibrationService {
public:
    bool HasVibrator() const override { return hasVibrator; }
    void Vibrate(int64_t milliseconds) override {
        asked.Add("vibrate " + std::to_string(milliseconds));
    }
    void Cancel() override { asked.Add("cancel"); }
    void DefaultVibrate() override { asked.Add("default vibration"); }

    bool hasVibrator = true;
    Tests::EventLog asked;
};

// A fresh world whose vibration is recorded for the length of the test.
class VibrationWorld : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        previous = Platform::Vibration::SetService(&vibration);
    }
    void TearDown() override {
        Platform::Vibration::SetService(previous);
        WorldTest::TearDown();
    }

    RecordingVibration vibration;
    Platform::VibrationService* previous = nullptr;
};

}  // namespace VibrationTests
