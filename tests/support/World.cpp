#include "tests/support/World.h"

#include "platform/core/Random.h"
#include "platform/scene/FrameLoop.h"

namespace Tests {

void WorldTest::SetUp() {
    Platform::FrameLoop::Reset();
    Platform::Random::Seed(12345);
    log.Clear();
}

void WorldTest::TearDown() {
    Platform::FrameLoop::Reset();
    EXPECT_TRUE(log.Warnings().empty()) << "unexpected warning: " << log.Warnings().front();
}

std::vector<std::string> WorldTest::TakeWarnings() {
    std::vector<std::string> warnings = log.Warnings();
    log.Clear();
    return warnings;
}

}  // namespace Tests
