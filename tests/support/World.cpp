/*
 * Resets the platform before and after a test and fails one that leaves a warning unclaimed.
 */
#include "tests/support/World.h"

#include "platform/core/Random.h"
#include "platform/scene/RunState.h"

namespace Tests {

WorldTest::WorldTest() {
    Platform::RunState::Reset();
    Platform::Random::Seed(12345);
}

void WorldTest::SetUp() {
    // Drops what was logged while the fixture and its members were made.
    log.Clear();
}

void WorldTest::TearDown() {
    Platform::RunState::Reset();
    // Checked after the reset, so a warning the reset raises counts too.
    EXPECT_TRUE(log.Warnings().empty()) << "unexpected warning: " << log.Warnings().front();
}

std::vector<std::string> WorldTest::TakeWarnings() {
    std::vector<std::string> warnings = log.Warnings();
    log.Clear();
    return warnings;
}

}  // namespace Tests
