/*
 * Checks the default experience rules: a kill gives 100 even though 1234 is passed with it, and a
 * level needs baseExp * (2 * level - 1).
 */
#include "framework/economy/DefaultExperienceMather.h"

#include <gtest/gtest.h>

#include "platform/content/DataAsset.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using VORKEngine::DefaultExperienceMather;

using DefaultExperienceMatherTest = Tests::WorldTest;

TEST_F(DefaultExperienceMatherTest, AKillGives100AndLevelNNeedsBaseTimesTwoNMinusOne) {
    auto& mather = Platform::DataAsset::CreateInstance<DefaultExperienceMather>();
    mather.baseExp = 50.0;
    EXPECT_EQ(mather.MathForKill(Platform::SceneObject::Create("Killed"), 1234.0), 100.0);
    const struct {
        int32_t level;
        double needed;
    } cases[] = {{0, -50.0}, {1, 50.0}, {2, 150.0}, {3, 250.0}};
    // With baseExp 50, level 3 needs 50 * 5 = 250, and level 0 isn't clamped: 50 * -1 = -50.
    for (const auto& c : cases) {
        EXPECT_EQ(mather.MathNeededExp(c.level), c.needed) << "level " << c.level;
    }
}

}  // namespace
