/*
 * Checks a component that turns its object to face along the line from the main camera. Each test
 * places a label with a known rotation, runs one frame so that the component can act, and compares
 * the result with a rotation worked out by the test. Axes marked as fixed keep the label's own
 * quaternion component instead of the camera's.
 */
#include "framework/presentation/ui/LockAtCamera.h"

#include <gtest/gtest.h>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::Quat;
using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::LockAtCamera;

constexpr Vec3 CAMERA{0.0F, 6.0F, -12.0F};
constexpr Vec3 LABEL{3.0F, 1.0F, 4.0F};

class LockAtCameraTest : public Tests::WorldTest {
protected:
    static void PlaceCamera(Vec3 at) {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.GetTransform().Position(at);
        object.AddComponent<Platform::Camera>().isMain = true;
    }

    static LockAtCamera& Label(Quat rotation) {
        SceneObject& object = SceneObject::Create("Label");
        object.GetTransform().SetPositionAndRotation(LABEL, rotation);
        return object.AddComponent<LockAtCamera>();
    }

    // Compares the components one by one, so a quaternion with all signs reversed fails although
    // it stands for the same rotation.
    static void ExpectNear(Quat actual, Quat expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5F);
        EXPECT_NEAR(actual.y, expected.y, 1e-5F);
        EXPECT_NEAR(actual.z, expected.z, 1e-5F);
        EXPECT_NEAR(actual.w, expected.w, 1e-5F);
    }
};

TEST_F(LockAtCameraTest, AFreeLabelFacesAwayFromTheCamera) {
    PlaceCamera(CAMERA);
    LockAtCamera& label = Label(Quat::Euler(10.0F, 200.0F, 30.0F));
    Frame();
    const Vec3 forward = label.GetTransform().Forward();
    // Label minus camera is (3, -5, 16), about 17.03 long, so forward should come out near (0.176,
    // -0.294, 0.940): pointing from the camera through the label, not back at the camera.
    const Vec3 away = (LABEL - CAMERA).Normalized();
    EXPECT_NEAR(forward.x, away.x, 1e-5F);
    EXPECT_NEAR(forward.y, away.y, 1e-5F);
    EXPECT_NEAR(forward.z, away.z, 1e-5F);
}

TEST_F(LockAtCameraTest, AFixedAxisKeepsItsComponentOfTheLabelsOwnRotation) {
    struct Case {
        bool x, y, z;
    };
    const Case cases[] = {{false, true, false}, {true, false, true}, {true, true, true}};
    const Quat own = Quat::Euler(30.0F, 40.0F, 50.0F);
    const Quat look = Quat::LookRotation(LABEL - CAMERA);
    PlaceCamera(CAMERA);
    for (const Case& c : cases) {
        // Each round adds another label and leaves the earlier ones in the world; only the newest
        // is checked.
        LockAtCamera& label = Label(own);
        label.xFixed = c.x;
        label.yFixed = c.y;
        label.zFixed = c.z;
        Frame();
        // Fixing works on raw quaternion components, not on angles. With only y fixed the mix is
        // (look.x, own.y, look.z, look.w); w comes from the look rotation even when all three axes
        // are fixed. The mix is no longer of unit length, hence the normalizing below.
        const Quat mixed{c.x ? own.x : look.x, c.y ? own.y : look.y, c.z ? own.z : look.z, look.w};
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " z " << c.z);
        ExpectNear(label.GetTransform().Rotation(), mixed.Normalized());
    }
}

TEST_F(LockAtCameraTest, WithoutAMainCameraOrAtItsPlaceTheLabelKeepsItsRotation) {
    const Quat own = Quat::Euler(0.0F, 90.0F, 0.0F);
    LockAtCamera& alone = Label(own);
    Frame();
    ExpectNear(alone.GetTransform().Rotation(), own);

    // A camera exactly on the label leaves a zero vector between them, which gives no direction to
    // look along, so the rotation has to stay as it was.
    PlaceCamera(LABEL);
    Frame();
    ExpectNear(alone.GetTransform().Rotation(), own);
}

}  // namespace
