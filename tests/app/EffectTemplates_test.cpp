/*
 * Plays the authored effect templates in a running world and checks, after set numbers of frames,
 * how many particles their named children hold, how large the core is and whether the effect is
 * still active. An effect comes from a pool or as a plain copy through Place, is shown, and then
 * ends by itself or by Kill. The child paths and the least particle counts tie these tests to the
 * templates, so they have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/presentation/SkinController.h"
#include "framework/presentation/SpecialEffect.h"
#include "platform/animation/ChildPath.h"
#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/app/AuthoredContentTest.h"

namespace {

using Platform::ParticleSystem;
using Platform::SceneObject;
using VORKEngine::SpecialEffect;
using VORKEngine::PoolSystem::Pool;

// Past the authored 0.8 s of death at 60 frames a second.
constexpr int PAST_DECAY = 55;

// The authored effects, shown the way the game shows them.
class EffectTemplatesTest : public AppTests::AuthoredContentTest {
protected:
    // The template must carry a SpecialEffect on its root object, as the component is dereferenced
    // at once.
    static SpecialEffect& Place(const std::string& path) {
        SceneObject& copy = Platform::Instantiate(Platform::Content::LoadTemplate(path));
        return *copy.GetComponent<SpecialEffect>();
    }

    // A missing child counts as 0 particles, so a wrong path fails the caller's check for more
    // than some number. A child that is found must have a ParticleSystem.
    static size_t ParticlesOf(const SpecialEffect& effect, const std::string& childPath) {
        const SceneObject* child = Find(effect.GetSceneObject(), childPath);
        return child != nullptr ? child->GetComponent<ParticleSystem>()->ParticleCount() : 0;
    }

    static float CoreScale(const SpecialEffect& effect) {
        const Platform::Transform& core =
            Find(effect.GetSceneObject(), "Body/Core")->GetTransform();
        // The world scale takes in the scales of the parents, so a change on Body shows here as
        // well.
        return core.LossyScale().y;
    }

    // A child by names from the object ("Body/Loop/Flames"); none when there is no such child.
    static const SceneObject* Find(const SceneObject& object, const std::string& path) {
        const Platform::Transform* found = Platform::FindByChildPath(object.GetTransform(), path);
        return found != nullptr ? &found->GetSceneObject() : nullptr;
    }
};

TEST_F(EffectTemplatesTest, TheUpgradeEffectPopsOnAUnitAndGoesBackToItsPool) {
    Platform::Content::LoadSceneFromText(
        R"({"objects": [{"name": "UpgradeEffects", "components": [
             {"type": "VORKEngine.PoolSystem.Pool",
              "fields": {"max": 2, "template": {"asset": "templates/UpgradeEffect"}}}]}]})",
        "upgrade effects");
    SceneObject& unit = SceneObject::Create("Unit");
    unit.AddComponent<VORKEngine::SkinController>().SetSkin(
        Platform::Content::LoadTemplate("templates/UnitSkin"));
    Pool& pool = Pool::GetPool("UpgradeEffects");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SpecialEffect* effect = nullptr;
        // Stops the test when the pool gives nothing, as effect would still be null on the next
        // line.
        ASSERT_TRUE(pool.TryTakeObject(effect));
        effect->AttachedToPointShow(unit, "origin", 0);
        EXPECT_TRUE(effect->GetTransform().IsChildOf(unit.GetTransform()));
        Frames(10);
        EXPECT_GT(ParticlesOf(*effect, "Puff"), 20U);
        EXPECT_GT(ParticlesOf(*effect, "Sparkles"), 10U);
        EXPECT_GT(CoreScale(*effect), 0.5F);

        // The 0.8 s of death are 48 frames, so 55 leave seven to spare before the effect must be
        // back in its pool.
        Frames(PAST_DECAY);
        EXPECT_TRUE(effect->GetComponent<VORKEngine::PoolSystem::PoolObjectHalper>()->IsInPool());
        EXPECT_FALSE(effect->GetSceneObject().ActiveSelf());
        EXPECT_EQ(pool.InPoolCount(), 1);
    }
    // With a max of 2 the pool has room for a second copy; a count of 1 after two rounds shows
    // that the second round took the first copy again.
    EXPECT_EQ(pool.AssociatedCount(), 1);
}

TEST_F(EffectTemplatesTest, TheFireBurnsUntilKilledAndGoesOutInSmoke) {
    SpecialEffect& fire = Place("templates/FireEffect");
    fire.ShowPermanent();
    Frames(10);
    EXPECT_GT(ParticlesOf(fire, "Sparks"), 10U);
    // Together with the 10 frames above this makes 600, or 10 s at 60 frames a second, so the loop
    // is checked long after the first sparks.
    Frames(590);
    EXPECT_TRUE(fire.GetSceneObject().ActiveSelf());
    EXPECT_GT(ParticlesOf(fire, "Body/Loop/Flames"), 10U);
    EXPECT_GT(ParticlesOf(fire, "Body/Loop/Smoke"), 5U);
    EXPECT_FLOAT_EQ(CoreScale(fire), 1.0F);

    fire.Kill();
    // Two frames after Kill the loop is already off and the puff is out, while the object itself
    // stays active until the decay is over.
    Frames(2);
    EXPECT_FALSE(Find(fire.GetSceneObject(), "Body/Loop")->ActiveSelf());
    EXPECT_GT(ParticlesOf(fire, "Puff"), 10U);
    Frames(PAST_DECAY);
    EXPECT_FALSE(fire.GetSceneObject().ActiveSelf());
}

TEST_F(EffectTemplatesTest, TheDoorEffectRaisesDustThenGlittersUntilKilled) {
    SpecialEffect& door = Place("templates/DoorEffect");
    door.ShowPermanent();
    Frames(10);
    EXPECT_GT(ParticlesOf(door, "Dust"), 30U);
    EXPECT_GT(ParticlesOf(door, "Chips"), 10U);
    // Checked 130 frames after the start, a little over 2 s, when the glitter has taken over from
    // the dust.
    Frames(120);
    EXPECT_GT(ParticlesOf(door, "Body/Loop/Glitter"), 20U);

    door.Kill();
    Frames(PAST_DECAY);
    EXPECT_FALSE(door.GetSceneObject().ActiveSelf());
}

}  // namespace
