/*
 * Strikes a castle and checks how its door answers: which planks break out, which one is shaken,
 * which sound plays, and how Renew puts it all back. Damage goes to the castle's HealthComponent
 * and reaches the door through Castle, which holds the link to it. Who deals the damage matters:
 * blows from an object with a RamWeapon break planks, other damage does not, and death releases
 * them all whatever dealt it. Planks break in index order, so a single count describes the state
 * of the door.
 */
#include "game/castle/Door.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/presentation/sound/GameSound.h"
#include "framework/units/HealthComponent.h"
#include "game/army/RamWeapon.h"
#include "game/castle/Castle.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/DataAsset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using Platform::Rigidbody;
using Platform::SceneObject;
using VORKEngine::GameSound;
using VORKEngine::HealthComponent;

constexpr int kPlanks = 10;
constexpr int kDeadLayer = 9;

// A castle of 100 hit points whose door has ten planks; each door sound plays at its own
// pitch, so the door's source tells which one it played last.
class DoorTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The null mode lets sources play and keep their pitch without a sound device.
        Platform::Audio::Initialize(Platform::AudioMode::Null());
        SceneObject& castleObject = SceneObject::Create("Castle");
        health = &castleObject.AddComponent<HealthComponent>();
        health->hpMax = 100;
        health->ResetHp();
        SceneObject& doorObject = SceneObject::Create("Door");
        doorObject.GetTransform().SetParent(&castleObject.GetTransform(), false);
        // The door is filled in while switched off, so its planks and sounds are in place when it
        // comes to life.
        doorObject.SetActive(false);
        source = &doorObject.AddComponent<Platform::AudioSource>();
        door = &doorObject.AddComponent<Door>();
        door->deathAfterLayer = kDeadLayer;
        door->forceVector = {0, 0, 1};
        door->impulseStrengthRange = {2, 1};
        door->destroySound = &Sound(1.1F);
        door->hitSound = &Sound(1.2F);
        door->collapseSound = &Sound(1.3F);
        for (int i = 0; i < kPlanks; ++i) {
            // Each plank gets a holder of its own, so its rest position is local zero; the tests
            // read any other value as shaken or broken out.
            SceneObject& holder = SceneObject::Create("Holder");
            holder.GetTransform().SetParent(&doorObject.GetTransform(), false);
            SceneObject& plank = SceneObject::Create("Plank");
            plank.GetTransform().SetParent(&holder.GetTransform(), false);
            door->details.emplace_back(&plank.AddComponent<Rigidbody>());
        }
        doorObject.SetActive(true);
        // The castle is switched off in turn, so that Castle has its door set before it becomes
        // active.
        castleObject.SetActive(false);
        castle = &castleObject.AddComponent<Castle>();
        castle->door = door;
        castleObject.SetActive(true);
        ram = &SceneObject::Create("Ram");
        ram->AddComponent<RamWeapon>();
    }
    void TearDown() override {
        // The world goes first, so its audio sources are torn down while the audio system is still
        // up.
        WorldTest::TearDown();
        Platform::Audio::Shutdown();
    }

    static GameSound& Sound(float pitch) {
        auto& sound = Platform::DataAsset::CreateInstance<GameSound>();
        // Blows in these tests follow one another with no frame between them; a cooldown could
        // swallow a sound and leave the pitch of an earlier one. The zero spread in the next line
        // makes the pitch exact.
        sound.cooldown = 0;
        sound.pith = {pitch, 0};
        sound.clipVariants.emplace_back(
            &Platform::AudioClip::Create("door", std::vector<int16_t>(100, 1), 1, 22050));
        return sound;
    }

    // Ram blows until the castle holds hp.
    void RamTo(float hp) { health->GiveDamage(ram, health->HP() - hp); }

    std::vector<bool> Held() const {
        std::vector<bool> held;
        for (const auto& plank : door->details) {
            held.push_back(plank->IsKinematic());
        }
        return held;
    }
    // Builds the expected state: the planks before first are loose and the rest are held. Zero
    // gives a whole door, kPlanks an empty one.
    static std::vector<bool> HeldFrom(int first) {
        std::vector<bool> held(kPlanks, true);
        for (int i = 0; i < first; ++i) {
            held[static_cast<size_t>(i)] = false;
        }
        return held;
    }
    float LastPitch() const { return source->Pitch(); }

    HealthComponent* health = nullptr;
    Door* door = nullptr;
    Castle* castle = nullptr;
    Platform::AudioSource* source = nullptr;
    SceneObject* ram = nullptr;
};

// The C values in the table follow 0.5 + 0.5 * hp / 100, and the planks out match the whole part
// of (1 - C) * 10. At 50 left that is 0.25 * 10 = 2.5, so two; at 1 left it is 0.495 * 10 = 4.95,
// so four.
TEST_F(DoorTest, RamBlowsBreakPlanksOutByTheCastlesHealthUpToHalfTheDoor) {
    const struct {
        float hp;
        int broken;
        float pitch;
    } blows[] = {
        {50, 2, 1.1F},  // C = 0.75: planks 0 and 1 out, plank 2 shaken
        {45, 2, 1.2F},  // C = 0.725: nothing new breaks
        {30, 3, 1.1F},  // C = 0.65: plank 2 out, plank 3 shaken
        {1, 4, 1.1F},   // the last blow before death never passes half the door
    };
    for (const auto& blow : blows) {
        RamTo(blow.hp);
        EXPECT_EQ(door->SteckIndex(), blow.broken) << blow.hp;
        EXPECT_EQ(Held(), HeldFrom(blow.broken)) << blow.hp;
        EXPECT_FLOAT_EQ(LastPitch(), blow.pitch) << blow.hp;
        // The first plank still held is the one shaken, so the count of broken planks is also its
        // index. It stays held but has left local zero, by no more than 0.06 along x.
        const Rigidbody& shaken = *door->details[static_cast<size_t>(blow.broken)];
        EXPECT_NE(shaken.GetTransform().LocalPosition(), Platform::Vec3::Zero()) << blow.hp;
        EXPECT_LE(shaken.GetTransform().LocalPosition().x, 0.06F);
    }
    const Rigidbody& out = *door->details[0];
    EXPECT_EQ(out.GetSceneObject().Layer(), kDeadLayer);
    EXPECT_TRUE(out.DetectCollisions());
    // Out of its holder, straight under the door's parent.
    EXPECT_EQ(out.GetTransform().Parent(), door->GetTransform().Parent());
}

TEST_F(DoorTest, OtherDamageLeavesTheDoorAndTheDeathBlowsTheRestAwayWithTheCollapse) {
    RamTo(30);
    ASSERT_EQ(door->SteckIndex(), 3);
    // Two hits without a ram bring the castle from 30 to 10. By the table above a ram would have
    // broken a fourth plank there, so an unchanged count shows the blows were ignored.
    health->GiveDamage(nullptr, 10);
    health->GiveDamage(&SceneObject::Create("Archer"), 10);
    EXPECT_EQ(door->SteckIndex(), 3);

    // More than the 10 points left, and from no one: death empties the door without a ram.
    health->GiveDamage(nullptr, 100);
    EXPECT_EQ(door->SteckIndex(), kPlanks);
    EXPECT_EQ(Held(), HeldFrom(kPlanks));
    EXPECT_FLOAT_EQ(LastPitch(), 1.3F);
    // The push shows in the velocities once physics has stepped.
    Frames(2);
    // The explosion comes from the door's point: every plank flies.
    for (const auto& plank : door->details) {
        EXPECT_GT(plank->Velocity().Length(), 0.0F);
    }
}

TEST_F(DoorTest, RenewPutsEveryPlankBackHeldInItsHolder) {
    health->GiveDamage(ram, 100);
    // Lets the planks fly for a while, so Renew has real movement to undo: parent, position, speed
    // and collisions.
    Frames(5);
    door->Renew();
    EXPECT_EQ(door->SteckIndex(), 0);
    EXPECT_EQ(Held(), HeldFrom(0));
    for (const auto& plank : door->details) {
        EXPECT_EQ(plank->GetTransform().Parent()->GetSceneObject().Name(), "Holder");
        EXPECT_EQ(plank->GetTransform().LocalPosition(), Platform::Vec3::Zero());
        EXPECT_EQ(plank->Velocity(), Platform::Vec3::Zero());
        EXPECT_FALSE(plank->DetectCollisions());
    }
}

}  // namespace
