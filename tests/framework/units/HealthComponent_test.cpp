/*
 * Exercises how a health takes damage, dies, heals, regenerates and tells its listeners.
 * HealthEvents turns its three events into one ordered list of texts, so a test can check their
 * order and values together. A hit lowers the hp, raises OnDamaged, then OnDead if the hit crossed
 * to zero or below, and last OnChanged; other writes raise OnChanged alone. Listeners may act in
 * the middle of a hit, and several tests rely on that to heal or destroy the object.
 */
#include "framework/units/HealthComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "tests/framework/units/UnitsWorld.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/JournalLog.h"

namespace UnitsTests {

// Deals its object's health a last blow when the object goes, after the health went, and
// writes down the hp it left.
class DyingBlow : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(DyingBlow, ::Platform::SceneComponent)

    float* hpAfterTheBlow = nullptr;

protected:
    void OnDestroy() override {
        auto* health = GetComponent<VORKEngine::HealthComponent>();
        // The component is still found although its own destruction has already run, and Kill
        // takes no attacker here.
        health->Kill(nullptr);
        *hpAfterTheBlow = health->HP();
    }
};

void DyingBlow::Describe(Platform::TypeBuilder<DyingBlow>& t) {
    t.Name("UnitsTests.DyingBlow");
}

namespace {

using Platform::SceneObject;
using Tests::Events;
using VORKEngine::HealthComponent;

// What a health raised, in order, with the values it carried.
class HealthEvents {
public:
    // Subscribes its own address, so the recorder has to stay where it was built and must not be
    // copied or moved while events can arrive.
    explicit HealthEvents(HealthComponent& health) : health_(health) {
        health.OnDamaged.Add<&HealthEvents::Damaged>(this);
        health.OnDead.Add<&HealthEvents::Dead>(this);
        health.OnChanged.Add<&HealthEvents::Changed>(this);
    }

    Events Take() { return log_.Take(); }

    // Run after the event is logged.
    std::function<void()> whenDamaged;
    std::function<void()> whenDead;

private:
    // A stream drops trailing zeros, so 30 reads "30" and 12.5 reads "12.5", where std::to_string
    // would give "30.000000".
    static std::string Text(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    static std::string NameOf(const SceneObject* unit) {
        return unit != nullptr ? unit->Name() : "none";
    }
    // Each event has to name the very health that was subscribed to as its sender.
    void Check(const HealthComponent& sender) const { EXPECT_EQ(&sender, &health_); }

    void Damaged(HealthComponent& sender, SceneObject* unit, float damage) {
        Check(sender);
        log_.Add("damaged by " + NameOf(unit) + " " + Text(damage));
        if (whenDamaged) {
            whenDamaged();
        }
    }
    void Dead(HealthComponent& sender, SceneObject* unit) {
        Check(sender);
        log_.Add("dead by " + NameOf(unit));
        if (whenDead) {
            whenDead();
        }
    }
    void Changed(HealthComponent& sender) {
        Check(sender);
        // Reads the hp while the event is running, so the text shows what a listener would see at
        // that moment.
        log_.Add("changed to " + Text(sender.HP()));
    }

    HealthComponent& health_;
    Tests::EventLog log_;
};

class HealthComponentTest : public UnitsWorld {
protected:
    // A health of hpMax holding hp, made before anybody listens.
    static HealthComponent& MakeHealth(float hpMax, float hp) {
        auto& health = SceneObject::Create("Castle").AddComponent<HealthComponent>();
        // The hp is stored as given and not held to the maximum, which lets cases start at 150 of
        // 100 or below zero.
        health.SetHpMax(hpMax);
        health.SetHp(hp);
        return health;
    }

    void SetUp() override {
        UnitsWorld::SetUp();
        attacker = &SceneObject::Create("Ram");
    }

    SceneObject* attacker = nullptr;
};

struct DamageCase {
    const char* name;
    float hp;
    float damage;
    float hpAfter;
    Events events;
};

TEST_F(HealthComponentTest, DamageAnnouncesDeathOnlyOnTheCrossingToZeroOrBelow) {
    const DamageCase cases[] = {
        {"alive to below zero",
         10,
         30,
         -20,
         {"damaged by Ram 30", "dead by Ram", "changed to -20"}},
        {"alive to exactly zero", 10, 10, 0, {"damaged by Ram 10", "dead by Ram", "changed to 0"}},
        {"alive stays alive", 50, 20, 30, {"damaged by Ram 20", "changed to 30"}},
        {"already dead", -20, 5, -25, {"damaged by Ram 5", "changed to -25"}},
        {"already at zero", 0, 5, -5, {"damaged by Ram 5", "changed to -5"}},
        {"negative damage heals", 10, -5, 15, {"damaged by Ram -5", "changed to 15"}},
        {"healing the dead is no death", -5, -10, 5, {"damaged by Ram -10", "changed to 5"}},
    };
    // Death needs hp above zero before the hit and at or below it afterwards: 10 - 30 = -20
    // announces it, while 0 - 5 = -5 does not, as that object was dead already. The hp is not
    // stopped at zero, and negative damage adds to it: 10 + 5 = 15.
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        HealthComponent& health = MakeHealth(100, c.hp);
        HealthEvents events(health);
        health.GiveDamage(attacker, c.damage);
        EXPECT_EQ(events.Take(), c.events);
        EXPECT_FLOAT_EQ(health.HP(), c.hpAfter);
        EXPECT_EQ(health.IsDead(), c.hpAfter <= 0);
    }
}

TEST_F(HealthComponentTest, ADeadObjectKeepsTakingDamageWithoutDyingAgain) {
    HealthComponent& health = MakeHealth(100, 10);
    HealthEvents events(health);
    health.GiveDamage(attacker, 30);
    // A hit without an attacker is allowed. It takes -20 down to -50 and brings no second death.
    health.GiveDamage(nullptr, 30);
    EXPECT_EQ(events.Take(), (Events{"damaged by Ram 30", "dead by Ram", "changed to -20",
                                     "damaged by none 30", "changed to -50"}));
    EXPECT_TRUE(health.IsDead());
    EXPECT_FLOAT_EQ(health.GetClipedHpPercent(), 0);
}

TEST_F(HealthComponentTest, ADamageListenerThatHealsPreventsTheDeathOfThatHit) {
    HealthComponent& health = MakeHealth(100, 10);
    HealthEvents events(health);
    // The hp is already 10 - 30 = -20 when this runs, and writing 50 raises the first change. The
    // hit then looks at the hp again, finds 50 and skips the death, and its own change is the
    // second entry. Had the damage been taken off after the event, the hp would have ended at 20.
    events.whenDamaged = [&health] { health.SetHp(50); };
    health.GiveDamage(attacker, 30);
    EXPECT_EQ(events.Take(), (Events{"damaged by Ram 30", "changed to 50", "changed to 50"}));
    EXPECT_FALSE(health.IsDead());
}

TEST_F(HealthComponentTest, KillAndPercentDamageAreDamageOfTheRightSize) {
    HealthComponent& health = MakeHealth(200, 200);
    HealthEvents events(health);
    health.GivePercentDamage(attacker, 0.25F);
    EXPECT_EQ(events.Take(), (Events{"damaged by Ram 50", "changed to 150"}));

    health.SetHp(7);
    // Throws away the change that the write above raised, so only the kill is compared.
    events.Take();
    // Kill deals exactly the hp that is left, here 7, which lands on zero and not below.
    health.Kill(attacker);
    EXPECT_EQ(events.Take(), (Events{"damaged by Ram 7", "dead by Ram", "changed to 0"}));
    EXPECT_EQ(health.HP(), 0);
}

// Only hits: the replay's check is what was dealt, not how hp drifts between them.
TEST_F(HealthComponentTest, EveryHitIsJournaledWithItsDamage) {
    HealthComponent& health = MakeHealth(200, 200);
    Tests::EventLog log;
    const Tests::JournalLog journal(log);
    health.GiveDamage(attacker, 12.5F);
    // A quarter of the maximum of 200, so 50, although only 187.5 hp are left. With the 10 healed
    // afterwards the kill finds 187.5 - 50 + 10 = 147.5.
    health.GivePercentDamage(nullptr, 0.25F);
    health.AddHp(10);
    // Moves on one frame, which is why the last entry begins with 1 and the first two with 0.
    Frame();
    health.Kill(attacker);
    EXPECT_EQ(log.Take(),
              (Events{"0: damage Castle 12.5", "0: damage Castle 50", "1: damage Castle 147.5"}));
}

TEST_F(HealthComponentTest, AListenerThatDestroysTheObjectEndsTheHit) {
    HealthComponent& health = MakeHealth(100, 10);
    // The plain reference dangles once the object is gone, so this Ref is what can still be asked
    // whether the health exists.
    const Platform::Ref<HealthComponent> ref(health);
    HealthEvents events(health);
    // Outside a frame the object goes at once, in the middle of the hit.
    events.whenDead = [&health] { Platform::Destroy(health.GetSceneObject()); };
    health.GiveDamage(attacker, 30);
    // No change entry follows the death: the hit stops once the listener has destroyed its object.
    EXPECT_EQ(events.Take(), (Events{"damaged by Ram 30", "dead by Ram"}));
    EXPECT_FALSE(ref);
}

TEST_F(HealthComponentTest, ADestroyedHealthNoLongerCallsItsDamageAndDeathSubscribers) {
    HealthComponent& health = MakeHealth(100, 10);
    HealthEvents events(health);
    // Starts at a value other than zero, so reading 0 below proves that the blow was really dealt.
    float hpAfterTheBlow = 1.0F;
    // Added after the health, and so destroyed after it, which is what lets the blow come late.
    health.GetSceneObject().AddComponent<DyingBlow>().hpAfterTheBlow = &hpAfterTheBlow;
    Platform::Destroy(health.GetSceneObject());
    // The blow landed on the health it outlived; only a change subscriber still heard it.
    EXPECT_EQ(hpAfterTheBlow, 0.0F);
    EXPECT_EQ(events.Take(), (Events{"changed to 0"}));
}

struct PercentCase {
    float hpMax;
    float hp;
    float percent;
    float cliped;
};

TEST_F(HealthComponentTest, PercentIsHpOverMaximumAndTheClippedOneStaysInZeroToOne) {
    const PercentCase cases[] = {
        {100, 50, 0.5F, 0.5F},
        {100, 150, 1.5F, 1},
        {100, -20, -0.2F, 0},
        {0, 10, 0, 0},
    };
    // The plain percentage may leave the range, as 150 / 100 = 1.5 and -20 / 100 = -0.2 do, while
    // the clipped one is held to 1 and 0. A maximum of 0 gives 0 for both and is not divided by.
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.hpMax));
        const HealthComponent& health = MakeHealth(c.hpMax, c.hp);
        EXPECT_FLOAT_EQ(health.GetHpPercent(), c.percent);
        EXPECT_FLOAT_EQ(health.GetClipedHpPercent(), c.cliped);
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(HealthComponent&)> change;
    float hpAfter;
};

TEST_F(HealthComponentTest, EveryHpChangeRaisesOnlyOnChanged) {
    const ChangeCase cases[] = {
        {"HP", [](HealthComponent& h) { h.HP(70); }, 70},
        {"SetHp", [](HealthComponent& h) { h.SetHp(30); }, 30},
        {"SetHp to the same value", [](HealthComponent& h) { h.SetHp(40); }, 40},
        {"AddHp above the maximum", [](HealthComponent& h) { h.AddHp(80); }, 120},
        {"RemoveHp below zero", [](HealthComponent& h) { h.RemoveHp(50); }, -10},
        {"SetHpPercent", [](HealthComponent& h) { h.SetHpPercent(0.25F); }, 25},
        {"ResetHp", [](HealthComponent& h) { h.ResetHp(); }, 100},
    };
    // Each case starts at 40 of 100. Adding 80 gives 120, beyond the maximum, and removing 50
    // gives -10 without a death event, since only damage announces one. Writing the same 40 again
    // is still reported.
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HealthComponent& health = MakeHealth(100, 40);
        HealthEvents events(health);
        c.change(health);
        std::ostringstream hp;
        hp << c.hpAfter;
        EXPECT_EQ(events.Take(), Events{"changed to " + hp.str()});
        EXPECT_FLOAT_EQ(health.HP(), c.hpAfter);
    }
}

TEST_F(HealthComponentTest, ResetHpBringsTheDeadBackAndTheNextHitKillsAgain) {
    HealthComponent& health = MakeHealth(100, 10);
    HealthEvents events(health);
    health.Kill(attacker);
    // Back to the maximum of 100, so the second kill deals 100 and crosses to zero anew, which
    // makes it a death again.
    health.ResetHp();
    health.Kill(attacker);
    EXPECT_EQ(events.Take(),
              (Events{"damaged by Ram 10", "dead by Ram", "changed to 0", "changed to 100",
                      "damaged by Ram 100", "dead by Ram", "changed to 0"}));
}

TEST_F(HealthComponentTest, SetHpMaxChangesNeitherHpNorRaisesAnything) {
    HealthComponent& health = MakeHealth(100, 40);
    HealthEvents events(health);
    // The new maximum of 10 lies below the 40 hp, which stay as they are and are not cut down.
    health.SetHpMax(10);
    EXPECT_EQ(health.hpMax, 10);
    EXPECT_EQ(health.HP(), 40);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(HealthComponentTest, TheLivingRegenerateEveryFrameAndTheDeadDoNot) {
    HealthComponent& health = MakeHealth(10, 5);
    health.regenerationRate = 6;
    HealthEvents events(health);
    Frame();
    // 6 hp per second over one frame of a sixtieth of a second add 0.1 to the 5.
    EXPECT_FLOAT_EQ(health.HP(), 5.1F);
    EXPECT_EQ(events.Take().size(), 1U);

    // A rate of 0 still tells the listeners every frame.
    health.regenerationRate = 0;
    Frames(2);
    EXPECT_EQ(events.Take().size(), 2U);

    health.regenerationRate = 6;
    // Zero counts as dead, so the rate of 6 no longer has an effect. The entry from this write is
    // dropped before the frames run.
    health.SetHp(0);
    events.Take();
    Frames(3);
    EXPECT_EQ(health.HP(), 0);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(HealthComponentTest, ADisabledHealthDoesNotRegenerate) {
    HealthComponent& health = MakeHealth(10, 5);
    health.regenerationRate = 6;
    health.Enabled(false);
    HealthEvents events(health);
    Frames(2);
    EXPECT_EQ(health.HP(), 5);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(HealthComponentTest, TheAttackOffsetIsAPointOfTheRegionOrZero) {
    HealthComponent& health = MakeHealth(10, 10);
    EXPECT_EQ(health.GetRandomAttackOffset(), Platform::Vec3::Zero());

    auto& region = SceneObject::Create("Region").AddComponent<FixedSpawner>();
    region.point = {1, 0, -2};
    health.attackOffsetRegion = region;
    EXPECT_EQ(health.GetRandomAttackOffset(), (Platform::Vec3{1, 0, -2}));

    // Once the region's object is gone the reference no longer yields it, and the offset falls
    // back to zero as if none had been set.
    Platform::Destroy(region.GetSceneObject());
    EXPECT_EQ(health.GetRandomAttackOffset(), Platform::Vec3::Zero());
}

TEST_F(HealthComponentTest, AuthoredValuesAndRegionAreLoaded) {
    const Platform::Scene& scene = Load(R"(
        {"name": "Region", "id": "region",
         "components": [{"type": "UnitsTests.FixedSpawner", "fields": {"point": [3, 0, 4]}}]},
        {"name": "Castle", "components": [{"type": "VORKEngine.HealthComponent",
         "fields": {"hpMax": 500, "hp": 250, "regenerationRate": 2,
                    "attackOffsetRegion": {"ref": "region"}}}]})");
    // Roots are counted from 0 in the order of the text, so the castle, written second, is at 1.
    const auto* health = scene.RootAt(1).GetComponent<HealthComponent>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->hpMax, 500);
    // The authored 250 is kept; loading does not fill the hp up to the maximum of 500.
    EXPECT_EQ(health->HP(), 250);
    EXPECT_EQ(health->regenerationRate, 2);
    EXPECT_EQ(health->GetRandomAttackOffset(), (Platform::Vec3{3, 0, 4}));
}

}  // namespace
}  // namespace UnitsTests
