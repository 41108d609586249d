/*
 * Checks the pairing of an owner object with a fraction number. Setting an owner copies its
 * fraction, and setting a fraction that differs from the owner's drops the owner with a warning.
 * The number is stored on its own, so it outlives both a forgotten and a destroyed owner.
 */
#include "framework/units/OwnerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using VORKEngine::FractionSystem::OwnerInfo;

// The text says that fractionID does not match the one in owner and that owner was set to null. It
// is compared whole, as the only warning, so a change of wording has to be made here too.
const std::vector<std::string> kOwnerDropped{
    "fractionID не совпадает с fractionID в owner. owner был установлен в null"};

class OwnerInfoTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        archer =
            &LoadObject(Object("Archer", Component("VORKEngine.FractionSystem.FractionComponent",
                                                   R"({"fractionID": 1})")));
    }

    SceneObject* archer = nullptr;
};

TEST_F(OwnerInfoTest, TheFractionComesFromTheOwner) {
    SceneObject& rock = SceneObject::Create("Rock");
    struct Case {
        const char* name;
        SceneObject* owner;
        int32_t fractionID;
    };
    const Case cases[] = {{"owner in fraction 1", archer, 1},
                          {"owner without fraction", &rock, -1},
                          {"no owner", nullptr, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OwnerInfo made(c.owner);
        EXPECT_EQ(made.Owner(), c.owner);
        EXPECT_EQ(made.FractionID(), c.fractionID);

        // Starts from 7 so that a fraction left over from before would show. Even a null owner
        // overwrites it, with -1.
        OwnerInfo set(7);
        set.SetOwner(c.owner);
        EXPECT_EQ(set.Owner(), c.owner);
        EXPECT_EQ(set.FractionID(), c.fractionID);
    }
}

TEST_F(OwnerInfoTest, AFractionOtherThanTheOwnersDropsTheOwner) {
    OwnerInfo info(archer);
    // The archer's own fraction is no contradiction, so the owner stays and nothing is logged.
    info.SetFractionOwner(1);
    EXPECT_EQ(info.Owner(), archer);
    EXPECT_TRUE(TakeWarnings().empty());

    info.SetFractionOwner(2);
    EXPECT_EQ(info.Owner(), nullptr);
    EXPECT_EQ(info.FractionID(), 2);
    EXPECT_EQ(TakeWarnings(), kOwnerDropped);

    // Without an owner there is nothing to disagree with.
    info.SetFractionOwner(3);
    EXPECT_EQ(info.FractionID(), 3);
}

TEST_F(OwnerInfoTest, WithoutAnOwnerOnlyTheFractionIsKept) {
    const OwnerInfo none;
    EXPECT_EQ(none.Owner(), nullptr);
    EXPECT_EQ(none.FractionID(), -1);

    const OwnerInfo fractionOnly(4);
    EXPECT_EQ(fractionOnly.Owner(), nullptr);
    EXPECT_EQ(fractionOnly.FractionID(), 4);

    OwnerInfo forgotten(archer);
    // Unlike SetOwner(nullptr), which resets the fraction to -1, this clears only the reference
    // and keeps the 1.
    forgotten.RemoveOwnerReference();
    EXPECT_EQ(forgotten.Owner(), nullptr);
    EXPECT_EQ(forgotten.FractionID(), 1);
}

TEST_F(OwnerInfoTest, ADestroyedOwnerReadsNone) {
    OwnerInfo info(archer);
    Platform::Destroy(*archer);
    // The info is not told of the destruction, yet the owner reads as null. The fraction is still
    // the 1 copied at construction.
    EXPECT_EQ(info.Owner(), nullptr);
    EXPECT_EQ(info.FractionID(), 1);
    // With the owner gone there is no fraction to compare with, so the new number is simply taken.
    info.SetFractionOwner(2);
    EXPECT_EQ(info.FractionID(), 2);
}

}  // namespace
}  // namespace UnitsTests
