#include <gtest/gtest.h>

#include "platform/render/TrailRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using Platform::TrailRenderer;
using Platform::Vec3;

namespace {

class Trail : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        object = &SceneObject::Create("Arrow");
        trail = &object->AddComponent<TrailRenderer>();
        trail->time = 0.25F;
        trail->minVertexDistance = 0.5F;
    }

    // One frame with the object moved along z first.
    void MoveAndFrame(float dz) {
        Platform::Transform& t = object->GetTransform();
        t.Position(t.Position() + Vec3{0, 0, dz});
        Frame();
    }

    SceneObject* object = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(Trail, RecordsPointsAsTheObjectMovesAndDropsThemWithAge) {
    for (int i = 0; i < 10; ++i) {
        MoveAndFrame(1.0F);
    }
    // 15 frames of 1/60 s make 0.25 s: the points of the last 15 frames stay, all 10 here.
    ASSERT_EQ(trail->PointCount(), 10U);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.z, 1.0F);
    EXPECT_FLOAT_EQ(trail->GetPoint(9).position.z, 10.0F);
    EXPECT_NEAR(trail->GetPoint(0).age, 9.0F / 60.0F, 1e-4F);
    EXPECT_FLOAT_EQ(trail->GetPoint(9).age, 0.0F);

    // Standing still: no new points, and the old ones age out in order, down to the one point
    // where the object stands.
    Frames(6);
    EXPECT_EQ(trail->PointCount(), 10U - 1U);
    Frames(10);
    ASSERT_EQ(trail->PointCount(), 1U);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.z, 10.0F);
    EXPECT_LT(trail->GetPoint(0).age, trail->time);
}

TEST_F(Trail, SkipsSmallStepsAndKeepsAtMostItsCapacity) {
    MoveAndFrame(0.0F);
    MoveAndFrame(0.2F);  // closer than the minimum distance to the first point
    EXPECT_EQ(trail->PointCount(), 1U);
    MoveAndFrame(0.4F);
    EXPECT_EQ(trail->PointCount(), 2U);

    trail->time = 10.0F;
    for (int i = 0; i < 100; ++i) {
        MoveAndFrame(1.0F);
    }
    EXPECT_EQ(trail->PointCount(), 64U);
    EXPECT_NEAR(trail->GetPoint(63).position.z, 100.6F, 1e-3F);
}

TEST_F(Trail, ClearForgetsEverythingAndNotEmittingAddsNothing) {
    MoveAndFrame(1.0F);
    MoveAndFrame(1.0F);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0U);
    trail->emitting = false;
    MoveAndFrame(1.0F);
    EXPECT_EQ(trail->PointCount(), 0U);
}

TEST_F(Trail, WidthAndColourRunFromStartToEndByAge) {
    trail->startWidth = 1.0F;
    trail->endWidth = 0.0F;
    trail->startColor = {1, 1, 1, 1};
    trail->endColor = {1, 1, 1, 0};
    EXPECT_FLOAT_EQ(trail->WidthAt(0.0F), 1.0F);
    EXPECT_FLOAT_EQ(trail->WidthAt(0.125F), 0.5F);
    EXPECT_FLOAT_EQ(trail->WidthAt(1.0F), 0.0F);
    EXPECT_FLOAT_EQ(trail->ColorAt(0.125F).a, 0.5F);
}

}  // namespace
