/*
 * Checks how AttachModule lays out the carrying points of a ram and hands them to units. A point
 * goes from Empty to Wait when TakeEmptyPoint promises it, is occupied once AttachUnit hangs the
 * unit from it, and is Empty again after UnAttachUnit. The layout tests use bare transforms, while
 * the attaching tests use rammers with a body, a collider and a skin, since attaching changes all
 * three. Points are numbered in pairs from the front row, left before right, and the expectations
 * below rest on that order.
 */
#include "game/army/AttachModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/physics/Collider.h"
#include "tests/game/army/RamWorld.h"

namespace {

using namespace RamTests;

// One list for both events, so their order relative to each other can be checked too.
struct Heard {
    void Attached(SceneObject& unit) { events.push_back("attached " + unit.Name()); }
    void UnAttached(SceneObject& unit) { events.push_back("unattached " + unit.Name()); }
    std::vector<std::string> events;
};

// The carrying points on their own: a grid of child transforms under a root.
class AttachModuleTest : public RamWorld {
protected:
    // Appends to the fixture's module instead of replacing its points, so a second call in one
    // test needs a fresh module first. The points stay unplaced until ApplyPositions or SetOffset
    // runs.
    AttachModule& Module(int points, float distance = 1.0F, float width = 0.8F) {
        SceneObject& root = SceneObject::Create("Grid");
        for (int i = 0; i < points; ++i) {
            SceneObject& point = SceneObject::Create("Point " + std::to_string(i));
            point.GetTransform().SetParent(&root.GetTransform(), false);
            module.points.emplace_back(point.GetTransform());
        }
        module.distance = distance;
        module.width = width;
        // Has to follow the loop, since it makes one record for each point already in the list.
        module.iniInfos();
        return module;
    }

    AttachModule module;
};

TEST_F(AttachModuleTest, SixPointsLieInThreeRowsFrontFirstLeftFirst) {
    // A width of 0.8 puts the columns at x = -0.4 and 0.4; three rows 1 apart, centred on zero,
    // lie at z = 1, 0 and -1.
    Module(6).ApplyPositions();
    const Vec3 expected[] = {{-0.4F, 0, 1}, {0.4F, 0, 1},   {-0.4F, 0, 0},
                             {0.4F, 0, 0},  {-0.4F, 0, -1}, {0.4F, 0, -1}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(module.points[i]->LocalPosition(), expected[i]);
    }

    // The offset is added to each placed point: the front row goes to 1 + 2 = 3 and the last to -1
    // + 2 = 1.
    module.offset = {0, 0.5F, 2};
    module.ApplyPositions();
    ExpectNear(module.points[0]->LocalPosition(), {-0.4F, 0.5F, 3});
    ExpectNear(module.points[5]->LocalPosition(), {0.4F, 0.5F, 1});
}

TEST_F(AttachModuleTest, AnOddLastPointAndALonePointStayWhereTheyAre) {
    // With 1 point the only one has no partner; with 5 it is index 4 that is left over after two
    // full rows.
    for (const int count : {1, 5}) {
        SCOPED_TRACE(count);
        // Module() appends, so without this reset the second round would have 1 + 5 points.
        module = AttachModule();
        Module(count);
        // A place the layout would never choose, so a skipped point can be told from one that was
        // placed.
        module.points.back()->LocalPosition({7, 7, 7});
        module.ApplyPositions();
        ExpectNear(module.points.back()->LocalPosition(), {7, 7, 7});
    }
    // Two rows a distance apart, centred.
    ExpectNear(module.points[0]->LocalPosition(), {-0.4F, 0, 0.5F});
}

TEST_F(AttachModuleTest, SetOffsetCentresTheRowsBehindTheGivenZ) {
    Module(6, 1.2F);
    // SetOffset places the points itself, with no ApplyPositions call. The front row of three lies
    // at 1.2 before the offset, so it ends at 1.2 - 0.8 = 0.4.
    module.SetOffset(1);
    // 1 - 1.2 x 3 rows x 0.5
    EXPECT_FLOAT_EQ(module.offset.z, -0.8F);
    ExpectNear(module.points[0]->LocalPosition(), {-0.4F, 0, 0.4F});
}

TEST_F(AttachModuleTest, FreshRecordsAreEmptyAndMirrorTheLeftSide) {
    Module(4);
    ASSERT_EQ(module.pointInfos.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(module.pointInfos[i].state, PointState::Empty);
        EXPECT_EQ(module.pointInfos[i].transform, module.points[i]);
        // The flag is set for odd indices, the right-hand points. The carriers whose skin ends up
        // with a negative x scale are nevertheless those on the left, where it is false.
        EXPECT_EQ(module.pointInfos[i].needFlip, i % 2 == 1);
    }
    EXPECT_TRUE(module.IsAllPointEmpty());
    EXPECT_TRUE(module.IsHaveEmptyPoint());
    EXPECT_TRUE(module.IsForwardEmpty());
    EXPECT_EQ(module.AttachedUnitCount(), 0);
    // Zero is also the answer when no point is occupied, so it does not by itself prove that a
    // unit stands at z = 0.
    EXPECT_EQ(module.GetForwardPosition(), 0);
    EXPECT_EQ(module.GetBackmostPosition(), 0);
}

TEST_F(AttachModuleTest, WithoutPointsTheFrontIsEmptyAndNothingIsFree) {
    Module(0);
    EXPECT_TRUE(module.IsForwardEmpty());
    EXPECT_FALSE(module.IsHaveEmptyPoint());
    EXPECT_TRUE(module.IsAllPointEmpty());
}

TEST_F(AttachModuleTest, PointsArePromisedInIndexOrderAndNoneIsPromisedTwice) {
    Module(2);
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    // Promising returns the point's transform for the unit to walk to and stores the unit in the
    // record, which AttachUnit later relies on.
    EXPECT_EQ(module.TakeEmptyPoint(first), module.points[0].Get());
    EXPECT_EQ(module.TakeEmptyPoint(second), module.points[1].Get());
    EXPECT_EQ(module.pointInfos[0].state, PointState::Wait);
    EXPECT_EQ(module.pointInfos[1].targetUnit, &second);
    EXPECT_FALSE(module.IsHaveEmptyPoint());
    EXPECT_FALSE(module.IsAllPointEmpty());

    SceneObject& third = SceneObject::Create("Third");
    // Caught by hand because the message is checked as well as the type. It is compared character
    // for character, so its spelling must match the throwing code exactly.
    try {
        module.TakeEmptyPoint(third);
        FAIL() << "a point was promised twice";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Сначлаа проверь что есть пустая точка! додик");
    }
    // The refused call must leave the earlier promises as they were.
    EXPECT_EQ(module.pointInfos[0].targetUnit, &first);
    EXPECT_EQ(module.pointInfos[1].targetUnit, &second);
}

TEST_F(AttachModuleTest, AnAttachedRammerHangsFromItsPointAndComesBackWhole) {
    Module(2).ApplyPositions();
    Heard heard;
    module.OnAttached.Add<&Heard::Attached>(&heard);
    module.OnUnAttached.Add<&Heard::UnAttached>(&heard);
    Rammer& left = BuildRammer({3, 0, -2}, "Left");
    Rammer& right = BuildRammer({-3, 0, -2}, "Right");
    SceneObject& leftObject = left.GetSceneObject();
    // The order of these two calls decides the sides: Left is promised point 0 and Right point 1.
    module.TakeEmptyPoint(leftObject);
    module.TakeEmptyPoint(right.GetSceneObject());
    // Turned away from the default so that the rotation check below fails if the unit does not
    // take over the point's rotation.
    module.points[0]->Rotation(Platform::Quat::Euler({0, 90, 0}));

    module.AttachUnit(leftObject);
    module.AttachUnit(right.GetSceneObject());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"attached Left", "attached Right"}));
    EXPECT_EQ(module.attachedUnits,
              (std::vector<Platform::Ref<SceneObject>>{leftObject, right.GetSceneObject()}));
    EXPECT_EQ(module.AttachedUnitCount(), 2);
    EXPECT_FALSE(module.IsForwardEmpty());
    EXPECT_EQ(leftObject.GetTransform().Parent(), module.points[0].Get());
    ExpectNear(leftObject.GetTransform().Position(), module.points[0]->Position());
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(Platform::Quat::Dot(leftObject.GetTransform().Rotation(),
                                             module.points[0]->Rotation())),
                1.0F, 1e-5F);
    // A carried unit is moved by its parent: its body is kinematic and its collider off until
    // UnAttachUnit puts both back.
    EXPECT_TRUE(leftObject.GetComponent<Platform::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(leftObject.GetComponent<Platform::Collider>()->Enabled());
    // The left carrier is mirrored to face the ram; the right one faces it already.
    EXPECT_LT(SkinOf(left).GetTransform().LocalScale().x, 0);
    EXPECT_GT(SkinOf(right).GetTransform().LocalScale().x, 0);
    // The carriers ride the ram after the next physics step too.
    Frame();
    ExpectNear(leftObject.GetTransform().Position(), module.points[0]->Position());

    module.UnAttachUnit(leftObject);
    EXPECT_EQ(heard.events.back(), "unattached Left");
    EXPECT_EQ(module.pointInfos[0].state, PointState::Empty);
    EXPECT_EQ(module.pointInfos[0].targetUnit, nullptr);
    EXPECT_EQ(module.attachedUnits,
              (std::vector<Platform::Ref<SceneObject>>{right.GetSceneObject()}));
    EXPECT_EQ(leftObject.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(leftObject.GetComponent<Platform::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(leftObject.GetComponent<Platform::Collider>()->Enabled());
    EXPECT_GT(SkinOf(left).GetTransform().LocalScale().x, 0);
    // Right still hangs from point 1 in the same row, yet the front counts as empty as soon as
    // point 0 is free.
    EXPECT_TRUE(module.IsForwardEmpty());
}

TEST_F(AttachModuleTest, APromisedPointComesFreeWhenItsRammerLetsGo) {
    Module(2);
    Heard heard;
    module.OnUnAttached.Add<&Heard::UnAttached>(&heard);
    SceneObject& walker = SceneObject::Create("Walker");
    module.TakeEmptyPoint(walker);
    // The walker was promised a point but never attached. Letting go must still free the point and
    // raise the event, although no "attached" came before it.
    module.UnAttachUnit(walker);
    EXPECT_TRUE(module.IsAllPointEmpty());
    EXPECT_EQ(module.pointInfos[0].targetUnit, nullptr);
    EXPECT_EQ(heard.events, std::vector<std::string>{"unattached Walker"});
}

// Attached unasked, a rammer would be listed as a carrier while it holds no point.
TEST_F(AttachModuleTest, AUnitPromisedNothingIsNotAttached) {
    Module(2);
    Heard heard;
    module.OnAttached.Add<&Heard::Attached>(&heard);
    SceneObject& stranger = SceneObject::Create("Stranger");
    module.AttachUnit(stranger);
    EXPECT_TRUE(module.attachedUnits.empty());
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(stranger.GetTransform().Parent(), nullptr);
}

TEST_F(AttachModuleTest, TheOccupiedRowsSpanFromTheirLeastToTheirGreatestZ) {
    Module(6).ApplyPositions();
    std::vector<Rammer*> rammers = BuildRammers(6, {0, 0, -5}, {1, 0, 0});
    for (Rammer* rammer : rammers) {
        // Points are promised in index order, so rammers[i] holds point i.
        module.TakeEmptyPoint(rammer->GetSceneObject());
    }
    // Promised points do not count, only occupied ones.
    module.AttachUnit(rammers[2]->GetSceneObject());
    // Only point 2 is occupied, in the middle row at z = 0, so both ends of the span are the same.
    EXPECT_FLOAT_EQ(module.GetForwardPosition(), 0);
    EXPECT_FLOAT_EQ(module.GetBackmostPosition(), 0);
    module.AttachUnit(rammers[5]->GetSceneObject());
    module.AttachUnit(rammers[1]->GetSceneObject());
    // Points 2, 5 and 1 lie at z = 0, -1 and 1. The least comes from GetForwardPosition and the
    // greatest from GetBackmostPosition, even though the row with the lowest indices is at z = 1.
    EXPECT_FLOAT_EQ(module.GetForwardPosition(), -1);
    EXPECT_FLOAT_EQ(module.GetBackmostPosition(), 1);
}

TEST_F(AttachModuleTest, OnlyTheCarriersPlayTheirAnimation) {
    Module(4);
    std::vector<Rammer*> rammers = BuildRammers(3, {0, 0, -5}, {1, 0, 0});
    for (Rammer* rammer : rammers) {
        // All three are promised a point, but rammers[1] is never attached, so it shows that a
        // promise alone does not start the animation.
        module.TakeEmptyPoint(rammer->GetSceneObject());
    }
    module.AttachUnit(rammers[0]->GetSceneObject());
    module.AttachUnit(rammers[2]->GetSceneObject());
    module.PlayUnitsAnimation("UseRam", 0.25F);
    for (const int carrier : {0, 2}) {
        EXPECT_EQ(SkinOf(*rammers[carrier]).CurrentAnimation(), "UseRam");
        EXPECT_FLOAT_EQ(SkinOf(*rammers[carrier]).AnimationSpeed(), 0.25F);
    }
    EXPECT_NE(SkinOf(*rammers[1]).CurrentAnimation(), "UseRam");
}

}  // namespace
