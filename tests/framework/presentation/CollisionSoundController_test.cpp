/*
 * Checks the component that plays a sound when its body hits an object on a chosen layer, louder
 * for faster impacts. Crate builds the body under test and Wall something to hit. Most tests set a
 * velocity, run a frame and then report a contact by hand through Hit. The frame is needed because
 * the component judges a hit by the body's state at the end of the previous frame. The last test
 * lets physics produce the contact.
 */
#include "framework/presentation/sound/CollisionSoundController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHooks.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/framework/presentation/SoundWorld.h"

namespace SoundTests {
namespace {

using Platform::BoxCollider;
using Platform::Rigidbody;
using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::CollisionSoundController;

constexpr int32_t kGround = 3;
constexpr int32_t kUnits = 4;

class CollisionSoundControllerTest : public SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        // One physics step per frame.
        Platform::Time::FixedDeltaTime(1.0F / 60.0F);
    }

    // A crate that sounds when it hits the ground layer, floating unless told to fall. Crates
    // made without a position float apart from each other.
    CollisionSoundController& Crate() {
        // The counter is read before the other overload raises it, so crates stand at x = 0, 3, 6
        // and so on.
        return Crate({3.0F * static_cast<float>(crates), 20.0F, 0.0F}, false);
    }
    CollisionSoundController& Crate(Vec3 position, bool falls) {
        ++crates;
        SceneObject& crate = SceneObject::Create("Crate");
        crate.GetTransform().Position(position);
        crate.AddComponent<BoxCollider>();
        // body and source point at the newest crate, and Hit works on these two, so a new crate
        // takes the place of the one before it.
        body = &crate.AddComponent<Rigidbody>();
        body->UseGravity(falls);
        source = &crate.AddComponent<AudioSource>();
        auto& controller = crate.AddComponent<CollisionSoundController>();
        // The mask holds one bit per layer: layer 3 is 1 << 3 = 8.
        controller.layersMask = 1 << kGround;
        // With a cooldown of zero, a silent hit can only come from the rules of the controller.
        controller.gameSound = &Sound(0.0F);
        return controller;
    }

    // The default place is far from the floating crates, so physics makes no contact of its own
    // and Hit stays the only source of one.
    static BoxCollider& Wall(int32_t layer, Vec3 position = {50.0F, 0.0F, 0.0F},
                             Vec3 size = {1.0F, 1.0F, 1.0F}) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.Layer(layer);
        wall.GetTransform().Position(position);
        auto& box = wall.AddComponent<BoxCollider>();
        box.Size(size);
        return box;
    }

    // Reports a hit on the crate as the physics step would, with the other collider given.
    bool Hit(Platform::Collider& other) {
        ArmProbe(*source);
        // The same zero vector is passed for each hit, so differences in volume come from the
        // body's own motion and not from the collision.
        const Platform::Collision collision(other, Vec3{});
        Platform::CallContactHook(body->GetSceneObject(), Platform::ContactHooks::kCollisionEnter,
                                  collision);
        return Played(*source);
    }

    Rigidbody* body = nullptr;
    AudioSource* source = nullptr;
    int crates = 0;
};

TEST_F(CollisionSoundControllerTest, FasterImpactsPlayLouder) {
    // The volume is (speed - minimum) / length, held between 0 and 1, times maxVolume. Speed 3
    // with minimum 1 and length 4 gives 0.5 × 0.5 = 0.25. Speed 8 gives 1.75, is held at 1 and
    // ends at 0.5.
    const struct {
        float speed;
        float minimum;
        float length;
        float maxVolume;
        float volume;
    } cases[] = {
        {0.0F, 0.0F, 5.0F, 1.0F, 0.0F}, {1.25F, 0.0F, 5.0F, 1.0F, 0.25F},
        {2.5F, 0.0F, 5.0F, 1.0F, 0.5F}, {5.0F, 0.0F, 5.0F, 1.0F, 1.0F},
        {9.0F, 0.0F, 5.0F, 1.0F, 1.0F}, {3.0F, 1.0F, 4.0F, 0.5F, 0.25F},
        {8.0F, 1.0F, 4.0F, 0.5F, 0.5F},
    };
    BoxCollider& wall = Wall(kGround);
    for (const auto& c : cases) {
        CollisionSoundController& controller = Crate();
        controller.volumeRange = {c.minimum, c.length};
        controller.maxVolume = c.maxVolume;
        body->Velocity({0.0F, 0.0F, c.speed});
        Frame();
        // A hit at speed 0 still plays, only at volume 0.
        EXPECT_TRUE(Hit(wall)) << "speed " << c.speed;
        EXPECT_NEAR(source->Volume(), c.volume, 1e-4F) << "speed " << c.speed;
    }
}

TEST_F(CollisionSoundControllerTest, RestingBodiesAndUnmaskedLayersAreSilent) {
    const struct {
        const char* what;
        bool sleeps;
        bool kinematic;
        int32_t layer;
        bool sounds;
    } cases[] = {
        {"moving, ground", false, false, kGround, true},
        {"asleep at the end of the last frame", true, false, kGround, false},
        {"kinematic", false, true, kGround, false},
        {"another layer", false, false, kUnits, false},
    };
    for (const auto& c : cases) {
        Crate();
        body->Velocity({0.0F, 0.0F, 2.0F});
        body->IsKinematic(c.kinematic);
        if (c.sleeps) {
            body->Sleep();
        }
        // Sleep and the kinematic flag are set before this frame, so they are part of the state
        // the controller sees at its end.
        Frame();
        EXPECT_EQ(Hit(Wall(c.layer)), c.sounds) << c.what;
    }
}

TEST_F(CollisionSoundControllerTest, BeforeItsFirstFrameEndsItIsSilent) {
    Crate();
    body->Velocity({0.0F, 0.0F, 2.0F});
    // Layer and speed would both qualify here. Without a finished frame there is no earlier state
    // to judge by, so the hit is ignored.
    EXPECT_FALSE(Hit(Wall(kGround)));
}

TEST_F(CollisionSoundControllerTest, TheLayerOfTheOtherBodysObjectDecides) {
    const struct {
        int32_t bodyLayer;
        int32_t colliderLayer;
        bool sounds;
    } cases[] = {{kGround, kUnits, true}, {kUnits, kGround, false}};
    for (const auto& c : cases) {
        // The collider sits on a child while the rigidbody is on the parent, each with its own
        // layer. Only the parent's layer matters, as the two mirrored cases show.
        SceneObject& cart = SceneObject::Create("Cart");
        cart.GetTransform().Position({-50.0F, 0.0F, 0.0F});
        cart.Layer(c.bodyLayer);
        cart.AddComponent<Rigidbody>().UseGravity(false);
        SceneObject& wheel = SceneObject::Create("Wheel");
        wheel.Layer(c.colliderLayer);
        wheel.GetTransform().SetParent(&cart.GetTransform(), false);
        BoxCollider& box = wheel.AddComponent<BoxCollider>();

        Crate();
        body->Velocity({0.0F, 0.0F, 2.0F});
        Frame();
        EXPECT_EQ(Hit(box), c.sounds) << "body layer " << c.bodyLayer;
    }
}

TEST_F(CollisionSoundControllerTest, ACrateDroppedOnTheGroundSoundsOnce) {
    // The wall's centre is at -0.5 and it is 1 high, so its top is at y = 0. A crate centred at y
    // = 1 has half a metre to fall.
    Wall(kGround, {0.0F, -0.5F, 0.0F}, {20.0F, 1.0F, 20.0F});
    Crate({0.0F, 1.0F, 0.0F}, true);
    int plays = 0;
    float volume = 0.0F;
    // 90 frames are 1.5 s, far longer than the fall, so the count also covers the time at rest.
    // Arming in each frame counts separate plays.
    for (int frame = 0; frame < 90; ++frame) {
        ArmProbe(*source);
        Frame();
        if (Played(*source)) {
            ++plays;
            volume = source->Volume();
        }
    }
    EXPECT_EQ(plays, 1);
    // A half-metre fall lands at about 3 m/s, a little over half the span.
    EXPECT_GT(volume, 0.4F);
    EXPECT_LT(volume, 0.8F);
}

}  // namespace
}  // namespace SoundTests
