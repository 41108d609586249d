#include <gtest/gtest.h>

#include <vector>

#include "tests/game/army/RamWorld.h"

namespace {

using namespace RamTests;
using Tests::Scenarios::Box;
using Tests::Scenarios::BuildTarget;
using Tests::Scenarios::Target;

// The army of a level, headless: eight rammers spawned in a row behind a ram of six points, a
// door 20 m ahead, the first orders given once everything has started.
class RamSiegeTest : public RamWorld {
protected:
    void SetUp() override {
        RamWorld::SetUp();
        door = BuildTarget({.name = "Door",
                            .position = {0, 0, 20},
                            .hp = 200,
                            .boxes = {Box{{0, 1, 0}, {3, 3, 0.5F}}}});
        ram = &BuildRam({.minLength = 2, .cooldown = 0.8F, .strength = 25});
        rammers = BuildRammers(8, {-3.5F, 0, -6}, {1, 0, 0});
        // As the level starts: the ram first, so that it waits at its carrying points' place
        // from the first arrival on, then every rammer in turn.
        Frame();
        Attack(*ram, *door.object);
        for (Rammer* rammer : rammers) {
            TakeRam(*rammer, *ram);
        }
    }

    Target door;
    Ram* ram = nullptr;
    std::vector<Rammer*> rammers;
};

TEST_F(RamSiegeTest, TheRammersCarryTheRamToTheDoorAndItsBlowsBringTheDoorDown) {
    const int limit = driver.FramesFor(40);
    ASSERT_TRUE(FramesUntil([&] { return door.health->HP() < 200; }, limit));
    EXPECT_EQ(ram->attachModule.AttachedUnitCount(), 6);
    // Carried all the way: the ram's reach ends at the door's face at 19.75, as near as an
    // arrival is told.
    const float reach = ram->GetTransform().Position().z + AttackOf(*ram).OffsetedRange();
    EXPECT_NEAR(reach, 19.75F, 0.07F);
    // The spare two found no point and stand where they were fielded.
    for (size_t i : {6U, 7U}) {
        EXPECT_EQ(rammers[i]->GetTransform().Parent(), nullptr);
        EXPECT_NEAR(rammers[i]->GetTransform().Position().z, -6, 1e-4F);
    }
    // Every carrier rides at its point.
    for (int i = 0; i < 6; ++i) {
        const SceneObject& carrier =
            *ram->attachModule.pointInfos[static_cast<size_t>(i)].targetUnit;
        EXPECT_LT(Platform::Vec3::Distance(carrier.GetTransform().Position(), PointAt(*ram, i)),
                  0.05F);
    }

    // Eight blows of 25, and none after the last.
    ASSERT_TRUE(FramesUntil([&] { return door.health->IsDead(); }, limit));
    Frames(120);
    EXPECT_TRUE(OrdersOf(*ram).CurrentOrderIsNull());
    EXPECT_EQ(door.health->HP(), 0);
}

}  // namespace
