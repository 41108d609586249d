/*
 * Checks the order in which a LifeCycleEvents component announces what happens to its object, and
 * that the pool helper copes with its removal. The announcements go to one shared log that
 * TakeHeard empties, so each expectation covers only what came after the previous call.
 */
#include "framework/core/LifeCycleEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Destroy.h"
#include "tests/framework/core/PoolWorld.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace PoolTests {
namespace {

TEST_F(PoolWorld, AnnouncesCreationActivityAndDestructionOfItsObject) {
    SceneObject& scout = SceneObject::Create("Scout");
    scout.AddComponent<LifeCycleEvents>();
    EXPECT_THAT(TakeHeard(), ElementsAre("Scout enabled"));
    Frame();
    EXPECT_THAT(TakeHeard(), ElementsAre("Scout created"));
    // These frames add nothing to the log, since creation is announced once.
    Frames(2);
    scout.SetActive(false);
    scout.SetActive(true);
    // Destroying an active object disables it first, which accounts for the second disabled entry.
    Platform::Destroy(scout);
    EXPECT_THAT(TakeHeard(), ElementsAre("Scout disabled", "Scout enabled", "Scout disabled",
                                         "Scout destroyed"));
}

TEST_F(PoolWorld, RemovedAloneItNoLongerHearsThePoolHelper) {
    Load(UnitPool(1));
    PoolObjectHalper& unit = *Pool::GetPool("Units").TakeObject();
    Platform::Destroy(*unit.GetComponent<LifeCycleEvents>());
    TakeHeard();
    unit.PutInPool();
    unit.TakeFromPool();
    // The probe listens to the resetor and not to the removed component, so its reset is still
    // heard.
    EXPECT_THAT(TakeHeard(), ElementsAre("Unit reset"));
}

}  // namespace
}  // namespace PoolTests
