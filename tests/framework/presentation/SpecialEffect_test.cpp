/*
 * Checks the life of a special effect: Show switches it on and fires Birth, the life timer leads
 * to Death, and the decay timer then leads to the stop action, which disables the object, destroys
 * it or returns it to its pool. A recording animator and an activity probe write to one shared
 * log, so a test can compare triggers and switching on and off in their exact order. Taking the
 * log empties it, so each check sees only what happened since the last take. Time passes only
 * through Frame and Frames. The last tests cover how an effect attaches to a host or to a skin's
 * point.
 */
#include "framework/presentation/SpecialEffect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/presentation/SkinController.h"
#include "platform/content/Content.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/presentation/SkinWorld.h"
#include "tests/support/content/ContentFolder.h"
#include "tests/support/content/FindObject.h"
#include "tests/support/recording/EventLog.h"

namespace SkinTests {
namespace {

using Platform::Quat;
using VORKEngine::SkinController;
using VORKEngine::SpecialEffect;
using VORKEngine::PoolSystem::Pool;
using VORKEngine::PoolSystem::PoolObjectHalper;
using Mode = SpecialEffect::StopActionMode;

// What the effects' animators were asked and when their objects came and went, in order.
Tests::EventLog& Heard() {
    // One log for the whole run, shared by the animator and the probe; it outlives a test, so
    // SetUp clears it.
    static Tests::EventLog log;
    return log;
}

// Notes each trigger request before handing it on, so that a request is logged even when the
// animator is switched off and does not keep it.
class RecordingAnimator : public Platform::Animator {
public:
    VORK_REFLECT_OBJECT(RecordingAnimator, ::Platform::Animator)

    void SetTrigger(const std::string& name) override {
        Heard().Add("trigger " + name);
        // Without this call IsTriggerSet would never see the request, and one test reads it.
        Animator::SetTrigger(name);
    }
};

void RecordingAnimator::Describe(Platform::TypeBuilder<RecordingAnimator>& t) {
    // The scene and template texts below name the component by this string, so the two must stay
    // equal.
    t.Name("Tests.Effects.RecordingAnimator");
}

// Logs when its object really goes on or off: under an inactive parent, switching on the object
// itself logs nothing.
class ActivityProbe : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(ActivityProbe, ::Platform::SceneComponent)

protected:
    void OnEnable() override { Heard().Add("enabled"); }
    void OnDisable() override { Heard().Add("disabled"); }
};

void ActivityProbe::Describe(Platform::TypeBuilder<ActivityProbe>& t) {
    t.Name("Tests.Effects.ActivityProbe");
}

// Half a second of death at 60 frames a second; frames are counted around it so that float
// steps cannot tip a check either way.
constexpr float DECAY = 0.5F;
// Half a second is 30 frames. 28 frames are about 0.47 s and 32 about 0.53 s, which leaves two
// frames of room on either side. Twice these counts bracket a full second in the same way.
constexpr int BEFORE_HALF_SECOND = 28;
constexpr int PAST_HALF_SECOND = 32;

class SpecialEffectTest : public SkinWorld {
protected:
    void SetUp() override {
        SkinWorld::SetUp();
        // The types must be registered before a test loads a scene or template that names them.
        Platform::TypeRegistry::Instance()
            .RegisterTypes<RecordingAnimator, ActivityProbe, SpecialEffect, Pool,
                           PoolObjectHalper>();
        Heard().Clear();
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        // Named after suite and test, so that tests do not share a folder.
        folder.emplace(std::string(test.test_suite_name()) + "." + test.name());
    }
    void TearDown() override {
        SkinWorld::TearDown();
        // The folder goes last, after the base has torn down the world and reset the content.
        folder.reset();
    }

    void Write(const std::string& path, const std::string& text) const {
        folder->Write(path, text);
    }
    // A scene of one root object, given as JSON; it replaces what was loaded before.
    static void Load(const std::string& object) {
        Platform::Content::LoadSceneFromText(R"({"objects": [)" + object + "]}", "effects");
    }
    static SceneObject& Get(const std::string& name) { return Tests::GetObject(name); }

    // An inactive effect object, its animator first so the effect's triggers are recorded.
    static SpecialEffect& MakeEffect(Mode stopAction = Mode::Disable,
                                     Platform::Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Effect");
        // Left inactive, so that the first "enabled" in the log comes from the show and not from
        // building the object.
        object.SetActive(false);
        if (parent != nullptr) {
            object.GetTransform().SetParent(parent, false);
        }
        auto& animator = object.AddComponent<RecordingAnimator>();
        object.AddComponent<ActivityProbe>();
        auto& effect = object.AddComponent<SpecialEffect>();
        effect.animator = animator;
        effect.decayDuration = DECAY;
        effect.stopAction = stopAction;
        return effect;
    }

    // A unit wearing a skin with the given attach points.
    static SceneObject& MakeUnit(const std::string& name,
                                 const std::vector<std::string>& points = {"origin"}) {
        SceneObject& unit = SceneObject::Create(name);
        // Kept off until the controller has its skin, so that the unit's components are first
        // enabled with the unit complete.
        unit.SetActive(false);
        auto& controller = unit.AddComponent<SkinController>();
        controller.skin =
            MakeSkin(name + " skin", &DefaultController(), points, &unit.GetTransform());
        unit.SetActive(true);
        return unit;
    }

    // The unit must wear a skin that has an "origin" point; nothing is checked here.
    static Transform& OriginOf(const SceneObject& unit) {
        return *unit.GetComponent<SkinController>()->Skin()->attachPoints["origin"].Get();
    }

    static Tests::Events TakeHeard() { return Heard().Take(); }

    // Optional, because the folder's name is known only once the test runs, and so that TearDown
    // can choose when it goes.
    std::optional<Tests::ContentFolder> folder;
};

// With a life of 0 the effect skips the life timer: Death follows Birth inside the call and only
// the decay is left to run.
TEST_F(SpecialEffectTest, ShowZeroIsBornAndDiesInOneCallAndStopsOneDecayLater) {
    SpecialEffect& effect = MakeEffect();
    effect.Show(0);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth", "trigger Death"}));
    EXPECT_TRUE(effect.decayTimer.isRunned());
    EXPECT_FALSE(effect.lifeTimer.isRunned());

    // After 28 frames the decay of 30 is still running; four more frames carry it past its end.
    Frames(BEFORE_HALF_SECOND);
    EXPECT_TRUE(effect.GetSceneObject().ActiveSelf());
    Frames(PAST_HALF_SECOND - BEFORE_HALF_SECOND);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"disabled"}));
    EXPECT_FALSE(effect.GetSceneObject().ActiveSelf());
}

TEST_F(SpecialEffectTest, TheStopActionDisablesDestroysOrPutsBackInThePool) {
    // The pooled effect comes from a scene text, which sets the pool's name on its helper; the
    // other two are built in code.
    Load(R"({"name": "Pooled", "active": false, "components": [
               {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
                "fields": {"poolName": "Effects"}},
               {"type": "Tests.Effects.RecordingAnimator", "id": "animator"},
               {"type": "VORKEngine.SpecialEffect", "fields": {"animator": {"ref": "animator"},
                "decayDuration": 0.5, "stopAction": "PutToPool"}}]})");
    SpecialEffect& pooled = *Get("Pooled").GetComponent<SpecialEffect>();
    SpecialEffect& disabled = MakeEffect(Mode::Disable);
    SpecialEffect& destroyed = MakeEffect(Mode::Destroy);
    // Taken before the show, because the reference itself must not be used once the effect is
    // destroyed.
    const Platform::Ref<SpecialEffect> destroyedRef = destroyed;
    for (SpecialEffect* effect : {&pooled, &disabled, &destroyed}) {
        effect->Show(0);
    }
    Frames(PAST_HALF_SECOND);

    EXPECT_FALSE(disabled.GetSceneObject().ActiveSelf());
    EXPECT_EQ(destroyedRef.Get(), nullptr);
    EXPECT_FALSE(pooled.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(pooled.GetComponent<PoolObjectHalper>()->IsInPool());
    // The scene holds no pool object, yet GetPool finds a pool of this name with the effect in it.
    EXPECT_EQ(Pool::GetPool("Effects").InPoolCount(), 1);
}

// A pool may take all of its objects back, one still dying among them; its decay must then
// not put it in a second time.
TEST_F(SpecialEffectTest, AnEffectItsPoolTookBackWhileDyingIsNotPutInAgain) {
    // This effect has no animator, so the test also shows that birth, death and decay get by
    // without one.
    Load(R"({"name": "Pooled", "active": false, "components": [
               {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
                "fields": {"poolName": "Effects"}},
               {"type": "VORKEngine.SpecialEffect",
                "fields": {"decayDuration": 0.5, "stopAction": "PutToPool"}}]})");
    SpecialEffect& effect = *Get("Pooled").GetComponent<SpecialEffect>();
    effect.Show(0);
    // The effect has just begun its half second of decay when the pool takes it back.
    Pool::GetPool("Effects").PutAllAssociatedObjects();
    Frames(PAST_HALF_SECOND);
    EXPECT_EQ(Pool::GetPool("Effects").InPoolCount(), 1);
    EXPECT_TRUE(TakeWarnings().empty());
}

// With no helper to lead it to a pool, the effect is switched off instead and a warning names the
// object.
TEST_F(SpecialEffectTest, APooledEffectWithoutItsHelperStillGoesOutOfSight) {
    SpecialEffect& effect = MakeEffect(Mode::PutToPool);
    effect.Show(0);
    Frames(PAST_HALF_SECOND);
    EXPECT_FALSE(effect.GetSceneObject().ActiveSelf());
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{"SpecialEffect 'Effect' goes back to its "
                                                        "pool but has no PoolObjectHalper"}));
}

// The upgrade effect's whole road: out of its pool, onto a unit, born and dead in one call,
// back in its pool one decay later; taken again, it starts over as the same object.
TEST_F(SpecialEffectTest, APooledUpgradeEffectGoesRoundItsPool) {
    Write("templates/Effect", R"({"object": {"name": "Effect", "components": [
               {"type": "VORKEngine.PoolSystem.PoolObjectHalper",
                "fields": {"poolName": "Effects"}},
               {"type": "Tests.Effects.RecordingAnimator", "id": "animator"},
               {"type": "VORKEngine.SpecialEffect", "fields": {"animator": {"ref": "animator"},
                "decayDuration": 0.5, "stopAction": "PutToPool"}}]}})");
    // With a maximum of 1, the second round cannot be served by a second copy; AssociatedCount
    // staying at 1 confirms it.
    Load(R"({"name": "Effects", "components": [{"type": "VORKEngine.PoolSystem.Pool",
               "fields": {"max": 1, "template": {"asset": "templates/Effect"}}}]})");
    SceneObject& unit = MakeUnit("Unit");
    Transform& origin = OriginOf(unit);
    Pool& pool = Pool::GetPool("Effects");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SpecialEffect* effect = nullptr;
        ASSERT_TRUE(pool.TryTakeObject(effect));
        // Drops whatever came before the show. The template has no ActivityProbe, so the check
        // below lists triggers only.
        TakeHeard();
        effect->AttachedToPointShow(unit, "origin", 0);
        EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Birth", "trigger Death"}));
        EXPECT_EQ(effect->GetTransform().Parent(), &origin);
        Frames(PAST_HALF_SECOND);
        EXPECT_TRUE(effect->GetComponent<PoolObjectHalper>()->IsInPool());
        EXPECT_EQ(pool.InPoolCount(), 1);
        EXPECT_EQ(pool.AssociatedCount(), 1);
    }
}

// The life of 1 s ends at about frame 60 and the decay at about frame 90. The checks come after
// 56, 64 and 96 frames, so each sees exactly one stage.
TEST_F(SpecialEffectTest, LivesItsLifeTimeThenDies) {
    SpecialEffect& effect = MakeEffect();
    effect.Show(1.0F);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth"}));
    Frames(2 * BEFORE_HALF_SECOND);
    EXPECT_TRUE(TakeHeard().empty());
    Frames(2 * (PAST_HALF_SECOND - BEFORE_HALF_SECOND));
    EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Death"}));
    Frames(PAST_HALF_SECOND);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"disabled"}));
}

TEST_F(SpecialEffectTest, ShowingAShownEffectIsBornAgainAndStartsItsLifeOver) {
    SpecialEffect& effect = MakeEffect();
    effect.Show(1.0F);
    Frames(45);
    effect.Show(1.0F);
    // Only one "enabled": the second show finds the object already on and just fires Birth again.
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth", "trigger Birth"}));
    // 90 frames after the first show, but only 45 after the second.
    Frames(45);
    EXPECT_TRUE(TakeHeard().empty());
    // Now 65 frames after the second show, past its life of 60 but still inside the decay.
    Frames(20);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Death"}));
}

TEST_F(SpecialEffectTest, APermanentEffectLivesUntilKilledAndThenLivesNormalLives) {
    SpecialEffect& effect = MakeEffect();
    effect.ShowPermanent();
    EXPECT_TRUE(effect.isPermanent);
    // Five seconds, ten times the decay, with neither a death nor a stop.
    Frames(300);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth"}));

    effect.Kill();
    EXPECT_FALSE(effect.isPermanent);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Death"}));
    // Shown again while its death still plays: the old decay must not cut the new life short.
    effect.Show(1.0F);
    // The old decay would have ended about 30 frames in; after 56 the effect must still be on and
    // not yet dying. "enabled" is missing from the log because the object never went off.
    Frames(2 * BEFORE_HALF_SECOND);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Birth"}));
    EXPECT_TRUE(effect.GetSceneObject().ActiveSelf());
    Frames(2 * (PAST_HALF_SECOND - BEFORE_HALF_SECOND));
    EXPECT_EQ(TakeHeard(), (Tests::Events{"trigger Death"}));
    Frames(PAST_HALF_SECOND);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"disabled"}));
}

TEST_F(SpecialEffectTest, ALifeBegunBeforeTheEffectBecamePermanentDoesNotEndIt) {
    SpecialEffect& effect = MakeEffect();
    effect.Show(0.5F);
    effect.ShowPermanent();
    // Two seconds, twice the 0.5 s of life and 0.5 s of decay that the first show would have
    // needed to switch the effect off.
    Frames(120);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth", "trigger Birth"}));
    EXPECT_TRUE(effect.GetSceneObject().ActiveSelf());
}

TEST_F(SpecialEffectTest, KillingAnInactiveEffectFiresNothingAndStopsNothing) {
    // Destroy makes a wrongly run stop action visible, since the Ref would then read null.
    SpecialEffect& effect = MakeEffect(Mode::Destroy);
    const Platform::Ref<SpecialEffect> ref = effect;
    effect.Show(1.0F);
    effect.GetSceneObject().SetActive(false);
    // Drops the events of the show and the "disabled" of switching the object off.
    TakeHeard();

    effect.Kill();
    Frames(120);
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_NE(ref.Get(), nullptr);
    EXPECT_FALSE(effect.lifeTimer.isRunned());
    EXPECT_FALSE(effect.decayTimer.isRunned());
}

TEST_F(SpecialEffectTest, UnderAnInactiveParentTheEffectIsNotBornButItsLifeRuns) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SpecialEffect& effect = MakeEffect(Mode::Disable, &parent.GetTransform());
    // MakeEffect leaves the object itself off; now only the parent keeps it inactive.
    effect.GetSceneObject().SetActive(true);

    effect.Show(0.5F);
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_TRUE(effect.lifeTimer.isRunned());

    // Enabling the parent does not make up for the missed Birth. The life of 30 frames then ends
    // in Death, and the 32 frames stop short of the end of the decay.
    parent.SetActive(true);
    Frames(PAST_HALF_SECOND);
    EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Death"}));
}

// With no decay the stop action comes inside Kill(), before the death is asked for, so the
// animator is asked while it is switched off; that request must not kill the next show.
TEST_F(SpecialEffectTest, ADeathAskedOfASwitchedOffAnimatorDoesNotCarryOverToTheNextShow) {
    SpecialEffect& effect = MakeEffect();
    effect.decayDuration = 0;
    effect.Show(0);
    EXPECT_EQ(TakeHeard(),
              (Tests::Events{"enabled", "trigger Birth", "disabled", "trigger Death"}));

    // No frame runs between this show and the checks, so the animator has not yet used up any
    // trigger, and a life of 5 s keeps the show's own Death far away.
    effect.Show(5.0F);
    const Platform::Animator& animator = *effect.animator.Get();
    EXPECT_TRUE(animator.IsTriggerSet("Birth"));
    EXPECT_FALSE(animator.IsTriggerSet("Death"));
}

// The effect starts with no world rotation and keeps that when attached to the host turned by 90
// degrees, which makes its local rotation -90. With the host at 45 it would face 45 - 90 = -45;
// with statciAngle set it stays at 0 in the world.
TEST_F(SpecialEffectTest, AttachedTheEffectSitsAtTheOriginOfItsHostAndKeepsAFixedRotation) {
    SceneObject& host = SceneObject::Create("Host");
    host.GetTransform().SetPositionAndRotation({3, 0, 4}, Quat::Euler({0, 90, 0}));
    for (const bool statciAngle : {true, false}) {
        SCOPED_TRACE(statciAngle);
        SpecialEffect& effect = MakeEffect();
        effect.statciAngle = statciAngle;
        effect.AttachedShow(host, 1.0F);
        EXPECT_EQ(effect.GetTransform().Parent(), &host.GetTransform());
        ExpectNear(effect.GetTransform().Position(), {3, 0, 4});

        host.GetTransform().Rotation(Quat::Euler({0, 45, 0}));
        Frame();
        // Attached, it kept its world rotation; turning the host turns it unless it is fixed.
        ExpectSameRotation(effect.GetTransform().Rotation(),
                           statciAngle ? Quat::Identity() : Quat::Euler({0, -45, 0}));
        // Turned back, so that the second round starts from the same 90 degrees.
        host.GetTransform().Rotation(Quat::Euler({0, 90, 0}));
    }
}

TEST_F(SpecialEffectTest, AttachedToAPointTheEffectHangsThereOrFallsBackToTheHostItself) {
    struct Case {
        const char* what;
        std::vector<std::string> points;
        bool withSkin;
        bool atPoint;
    };
    const Case cases[] = {
        {"a skin with the point", {"origin"}, true, true},
        {"a skin without it", {"hand"}, true, false},
        {"no skin at all", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& unit = c.withSkin ? MakeUnit("Unit", c.points) : SceneObject::Create("Unit");
        unit.GetTransform().Position({1, 0, 0});
        SpecialEffect& effect = MakeEffect();
        // The tilt shows what attaching does to the rotation: hung from a point, the effect loses
        // it and takes the point's own.
        effect.GetTransform().LocalRotation(Quat::Euler({30, 0, 0}));

        effect.AttachedToPointShow(unit, "origin", 1.0F);
        EXPECT_EQ(TakeHeard(), (Tests::Events{"enabled", "trigger Birth"}));
        Transform* parent = effect.GetTransform().Parent();
        if (c.atPoint) {
            EXPECT_EQ(parent, &OriginOf(unit));
            ExpectNear(effect.GetTransform().LocalPosition(), {0, 0, 0});
            ExpectSameRotation(effect.GetTransform().LocalRotation(), Quat::Identity());
            // The unit stands at x = 1 and the point 1 above it.
            ExpectNear(effect.GetTransform().Position(), {1, 1, 0});
        } else {
            // In both fallback cases the show goes ahead as usual, with the effect a child of the
            // unit at the unit's own position.
            EXPECT_EQ(parent, &unit.GetTransform());
            ExpectNear(effect.GetTransform().Position(), {1, 0, 0});
        }
    }
}

// An effect reused on another unit must leave the record of the first unit's skin, or that
// skin would destroy it (or take it along to its next skin) while it serves elsewhere.
TEST_F(SpecialEffectTest, AnEffectMovedToAnotherUnitIsNoLongerTheFirstSkinsToDestroy) {
    SceneObject& first = MakeUnit("First");
    SceneObject& second = MakeUnit("Second");
    SpecialEffect& effect = MakeEffect();
    const Platform::Ref<SpecialEffect> ref = effect;
    effect.AttachedToPointShow(first, "origin", 1.0F);
    effect.AttachedToPointShow(second, "origin", 1.0F);

    // Clearing a point destroys the objects that the skin's record lists there. The effect
    // survives only if the second attach took it out of the first skin's record.
    first.GetComponent<SkinController>()->Skin()->ClearAttachPoint("origin");
    Frame();
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_TRUE(effect.GetTransform().IsChildOf(second.GetTransform()));
}

}  // namespace
}  // namespace SkinTests
