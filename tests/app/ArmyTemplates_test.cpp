/*
 * Runs the authored army scene and checks that its parts work together: bows, missile pools,
 * orders, the keep's health, the helicopter's sound and the missile arc. The fixture registers the
 * types and sets the content root; the scene tests then load the scene themselves and find units
 * among its root objects. The battle is stepped frame by frame with no rendering or input of its
 * own, so its outcome comes from the components alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Setup.h"
#include "framework/behaviour/AttackTargetOrder.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/core/Pool.h"
#include "framework/units/HealthComponent.h"
#include "game/army/BowWeapon.h"
#include "game/army/GameConstants.h"
#include "game/army/Helicopter.h"
#include "game/army/HelicopterAnimations.h"
#include "game/army/Missle.h"
#include "game/army/Rogue.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace {

using Platform::SceneObject;
using VORKEngine::PoolSystem::Pool;

// The authored army: the templates as the army scene places them.
class ArmyTemplatesTest : public Tests::WorldTest {
protected:
    // Types and the content root must be in place before a test loads the scene, which names both
    // components and assets.
    void SetUp() override {
        WorldTest::SetUp();
        App::RegisterAllTypes();
        Platform::Content::SetRoot(SIEGE_CONTENT_DIR);
    }

    // The roots of the loaded scene that carry T.
    template <class T>
    static std::vector<T*> Roots(const Platform::Scene& scene) {
        // Found in root order, which lets the battle test pair the rogues with its tables by
        // index. Components on child objects are not found.
        std::vector<T*> found;
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            if (T* component = scene.RootAt(i).GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    // The first root with that name, or nullptr; children are not searched.
    static SceneObject* Root(const Platform::Scene& scene, const std::string& name) {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            if (scene.RootAt(i).Name() == name) {
                return &scene.RootAt(i);
            }
        }
        return nullptr;
    }
};

TEST_F(ArmyTemplatesTest, TheArmyBringsTheKeepDownWithArrowsBoltsAndRockets) {
    const Platform::Scene& scene = Platform::Content::LoadScene("scenes/Army");
    SceneObject* keep = Root(scene, "Keep");
    ASSERT_NE(keep, nullptr);
    auto* health = keep->GetComponent<VORKEngine::HealthComponent>();
    const std::vector<Rogue*> rogues = Roots<Rogue>(scene);
    const std::vector<Helicopter*> helicopters = Roots<Helicopter>(scene);
    // These must stop the test, not just fail it: the tables below have six entries and are
    // indexed by rogue, and front() needs a helicopter.
    ASSERT_EQ(rogues.size(), 6U);
    ASSERT_EQ(helicopters.size(), 1U);

    // Two rogues on each tier of their bows.
    const int32_t levels[] = {0, 1, 3, 4, 6, 8};
    // Runs parallel to the levels: 0 and 1 must select Arrows, 3 and 4 Bolts, 6 and 8 Rockets. The
    // pool is compared by address, so a bow has to use the very pool registered under that name.
    const char* pools[] = {"Arrows", "Arrows", "Bolts", "Bolts", "Rockets", "Rockets"};
    for (size_t i = 0; i < rogues.size(); ++i) {
        BowWeapon* bow = rogues[i]->GetSceneObject().GetComponentInChildren<BowWeapon>();
        ASSERT_NE(bow, nullptr);
        bow->Apply(levels[i]);
        EXPECT_EQ(bow->MisslePool(), &Pool::GetPool(pools[i]));
        EXPECT_NE(bow->meshFilter->SharedMesh(), nullptr);
    }
    Frame();
    std::vector<Platform::SceneObject*> army;
    for (Shooter* unit : rogues) {
        army.push_back(&unit->GetSceneObject());
    }
    army.push_back(&helicopters.front()->GetSceneObject());
    for (SceneObject* unit : army) {
        unit->GetComponent<VORKEngine::OrderSystem::OrderMachine>()->SendOrderToQueue(
            std::make_shared<VORKEngine::OrderSystem::AttackTargetOrder>(keep, true));
        // No frame runs between the order and this check, so the target has to be set while the
        // order is being sent.
        EXPECT_EQ(unit->GetComponent<Shooter>()->attackTarget, keep) << unit->Name();
    }
    // At most 60 * 90 = 5400 frames, ending early once the keep dies. The limit turns a battle
    // that never finishes into a failure below instead of a hang.
    for (int frame = 0; frame < 60 * 90 && !health->IsDead(); ++frame) {
        Frame();
    }
    EXPECT_TRUE(health->IsDead());
    // Every pool has sent missiles, each cloned from its own template.
    for (const char* name : {"Arrows", "Bolts", "Rockets"}) {
        Pool& pool = Pool::GetPool(name);
        // Without this an empty pool would pass, as the loop below would check nothing.
        EXPECT_GT(pool.AssociatedCount(), 0) << name;
        for (const auto& member : pool.GetAssociatedObjects()) {
            EXPECT_NE(member->GetComponent<Missle>(), nullptr) << name;
        }
    }
    // The helicopter flies high above the ground it stands on and hovers while it attacks.
    const Helicopter& helicopter = *helicopters.front();
    // The height is read from the rotor's bone, not from the root, since the root stays on the
    // ground while the model is in the air.
    const Platform::Transform* rotor =
        helicopter.GetSceneObject().GetComponentInChildren<HelicopterAnimations>()->vintBone.Get();
    ASSERT_NE(rotor, nullptr);
    EXPECT_GT(rotor->Position().y, 5.0F);
}

TEST_F(ArmyTemplatesTest, TheHelicopterSoundRunsWhileTheHelicopterIsOut) {
    const Platform::Scene& scene = Platform::Content::LoadScene("scenes/Army");
    const SceneObject* sound = Root(scene, "Helicopter Sound");
    ASSERT_NE(sound, nullptr);
    const auto* source = sound->GetComponent<Platform::AudioSource>();
    EXPECT_TRUE(source->Enabled());
    // The source is read straight after this with no frame between, so the sound has to react to
    // the deactivation itself rather than to a later update.
    Roots<Helicopter>(scene).front()->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->Enabled());
}

// The curve starts and ends at 0 and peaks at 1 halfway, so a height scaled by it adds nothing at
// launch or at the target.
TEST_F(ArmyTemplatesTest, TheGameConstantsHoldTheMissilesArc) {
    const GameConstants& constants = GameConstants::Instance();
    EXPECT_FLOAT_EQ(constants.misslePhysic.Evaluate(0.0F), 0.0F);
    EXPECT_FLOAT_EQ(constants.misslePhysic.Evaluate(0.5F), 1.0F);
    EXPECT_FLOAT_EQ(constants.misslePhysic.Evaluate(1.0F), 0.0F);
}

}  // namespace
