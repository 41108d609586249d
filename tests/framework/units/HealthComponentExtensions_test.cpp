/*
 * Exercises a static helper that finds the health to damage, starting from two objects and a flag.
 * The fixture builds four named objects and subscribes to the two healths among them, and each
 * case looks its objects up by name and compares what was heard. With the flag set the first
 * object or a parent of it takes the damage; without it the second object does.
 */
#include "framework/units/HealthComponentExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/units/HealthComponent.h"
#include "platform/scene/Transform.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using VORKEngine::HealthComponent;
using VORKEngine::Extensions::HealthComponentExtensions;

// A castle with health, its wall without health, a missile with health and a rock without.
class HealthComponentExtensionsTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        for (const char* name : {"Castle", "Wall", "Missile", "Rock"}) {
            objects[name] = &SceneObject::Create(name);
        }
        // The wall has no health of its own, so a hit on it can only land by climbing to this
        // parent.
        objects["Wall"]->GetTransform().SetParent(&objects["Castle"]->GetTransform());
        for (const char* name : {"Castle", "Missile"}) {
            objects[name]
                ->AddComponent<HealthComponent>()
                .OnDamaged.Add<&HealthComponentExtensionsTest::Damaged>(this);
        }
    }

    // None for "".
    SceneObject* Named(const std::string& name) { return name.empty() ? nullptr : objects[name]; }
    std::string NameOf(const SceneObject* o) const { return o != nullptr ? o->Name() : ""; }

    void Damaged(HealthComponent& health, SceneObject* unit, float damage) {
        // Appended and not assigned, so a hit that landed twice would leave a longer text and fail
        // the comparison.
        heard += health.GetSceneObject().Name() + " by " + NameOf(unit) + " " +
                 std::to_string(static_cast<int>(damage));
    }

    std::map<std::string, SceneObject*> objects;
    std::string heard;
};

TEST_F(HealthComponentExtensionsTest, TheHealthDamagedDependsOnWhereItIsLookedFor) {
    struct Case {
        const char* damagedunit;
        const char* damagingUnit;
        bool findInHierarchy;
        // The health that heard the damage, with the damaging unit it was told.
        const char* heard;
    };
    // A null damager is allowed and leaves its name empty, hence the two spaces in "Castle by
    // 30". Rock has neither health nor a parent, so nothing is damaged with the flag set, and
    // nothing again when it comes second without the flag.
    const Case cases[] = {
        {"Castle", "Rock", true, "Castle by Rock 30"},
        {"Wall", "Rock", true, "Castle by Rock 30"},
        {"Wall", "", true, "Castle by  30"},
        {"Rock", "Missile", true, ""},
        {"", "Missile", true, ""},
        // The form projectiles use: the second object is damaged and named as the damager.
        {"Castle", "Missile", false, "Missile by Missile 30"},
        {"Wall", "Rock", false, ""},
        {"Castle", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.damagedunit) + ", " + c.damagingUnit +
                     (c.findInHierarchy ? ", in hierarchy" : ""));
        heard.clear();
        const bool damaged = HealthComponentExtensions::Damage(
            Named(c.damagedunit), Named(c.damagingUnit), 30, c.findInHierarchy);
        EXPECT_EQ(heard, c.heard);
        // The return value has to agree with the event: true exactly when some health heard the
        // hit.
        EXPECT_EQ(damaged, !heard.empty());
    }
}

}  // namespace
}  // namespace UnitsTests
