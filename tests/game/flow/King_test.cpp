#include "game/flow/King.h"

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace FlowTests {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

// A king of mass 1 who floats, to be thrown up and back with a force of 10.
class KingTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneObject& object = SceneObject::Create("King");
        object.SetActive(false);
        body = &object.AddComponent<Platform::Rigidbody>();
        body->UseGravity(false);
        object.AddComponent<Platform::SphereCollider>();
        king = &object.AddComponent<King>();
        king->dir = {0, 3, -4};
        king->force = 10;
        king->rigidbody = body;
        object.SetActive(true);
    }

    Platform::Rigidbody* body = nullptr;
    King* king = nullptr;
};

// Hidden from his creation on; thrown, he shows and flies along the direction with the force,
// and a second throw adds nothing to the first.
TEST_F(KingTest, IsHiddenUntilThrownAndThrownOnlyOnce) {
    EXPECT_FALSE(king->GetSceneObject().ActiveSelf());
    Frame();
    EXPECT_FALSE(king->Throwed());
    king->Throw();
    EXPECT_TRUE(king->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(king->Throwed());
    const Vec3 thrown = body->Velocity();
    EXPECT_NEAR(thrown.x, 0, 1e-5F);
    EXPECT_NEAR(thrown.y, 6, 1e-5F);
    EXPECT_NEAR(thrown.z, -8, 1e-5F);
    king->Throw();
    EXPECT_EQ(body->Velocity(), thrown);
}

}  // namespace
}  // namespace FlowTests
