#pragma once

#include <gtest/gtest.h>

#include "platform/scene/HeadlessDriver.h"
#include "tests/support/LogCapture.h"

namespace Tests {

// A fresh platform for each test: empty scenes, time at zero, a fixed 1/60 s frame step, and
// the log captured. Any warning a test did not expect fails it.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Frames(int count) { driver.RunFrames(count); }
    void Frame() { driver.RunFrame(); }
    // Marks the warnings seen so far as expected.
    std::vector<std::string> TakeWarnings();

    Platform::HeadlessDriver driver;
    LogCapture log;
};

}  // namespace Tests
