#pragma once

#include <gtest/gtest.h>

#include "platform/scene/HeadlessDriver.h"
#include "tests/support/LogCapture.h"

namespace Tests {

// A fresh platform for each test through the platform's one reset (Platform::RunState::Reset:
// no scenes, content, physics, sound, render lists, hooks or routines of an earlier test, time
// at frame zero), the random source seeded with 12345, a fixed 1/60 s frame step, and the log
// captured. Any warning a test did not expect fails it. The reset runs as the fixture is made,
// so what a derived fixture's members make belongs to the test's run; TearDown resets again.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();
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
