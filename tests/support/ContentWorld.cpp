/*
 * Gives the running test a content folder, held from after the base fixture's SetUp until its
 * TearDown has reset the platform.
 */
#include "tests/support/ContentWorld.h"

#include <algorithm>

namespace Tests {

void ContentWorld::SetUp() {
    WorldTest::SetUp();
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    // "Walls/Siege.Falls/0" becomes "Walls_Siege.Falls_0".
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Parameterised tests name themselves with slashes.
    std::replace(name.begin(), name.end(), '/', '_');
    folder_.emplace(name);
}

void ContentWorld::TearDown() {
    WorldTest::TearDown();
    folder_.reset();
}

}  // namespace Tests
