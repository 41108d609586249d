/*
 * Checks what becomes of invalid component values that arrive through authored fields, scene text
 * or setters. The parameterised test writes a bad value straight into a component on an inactive
 * object, wakes it, and expects one warning and no trace of it in the physics world. The content
 * tests load scenes from JSON text, where a number out of range is reported at its place in the
 * text, and then read the loaded values back through the getters. The last test shows that a
 * refused setter call leaves the component as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/core/Errors.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ErasedValue.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

using Platform::SceneComponent;

// Compares unequal to everything, itself included, so tests for it go through std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Writes an authored field the way the content loader does, before the component wakes.
template <class Value>
void Author(SceneComponent& component, const std::string& field, Value value) {
    // The field's address is cast without any check, so Value has to be the field's exact type.
    // Passing a double for a float field would write past its end.
    for (const Platform::FieldInfo* f : component.GetType().AllFields()) {
        if (f->Name() == field) {
            *static_cast<Value*>(f->Address(Platform::ErasedAddress(component))) = value;
            return;
        }
    }
    // FAIL leaves just this function. The caller goes on with the field unwritten, so a misspelt
    // name also shows up as a missing warning.
    FAIL() << "no field " << field;
}

struct BadValueCase {
    // Becomes the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    // Adds the component to an inactive object and authors the bad value.
    std::function<SceneComponent&(SceneObject&)> author;
    // What the warning says after "Awake of 'Crate' failed: ", which the test puts in front.
    const char* message;
};

class AuthoredValuesTest : public PhysicsTest,
                           public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(AuthoredValuesTest, InvalidValueIsRejectedNamingObjectAndField) {
    const BadValueCase& c = GetParam();
    SceneObject& object = SceneObject::Create("Crate");
    // Must come before the component is added: on an active object Awake would run inside
    // AddComponent, before the bad value is written.
    object.SetActive(false);
    SceneComponent& component = c.author(object);
    // Awake runs here. Its failure comes out as a warning and does not throw through SetActive.
    object.SetActive(true);

    const std::vector<std::string> warnings = TakeWarnings();
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], std::string("Awake of 'Crate' failed: ") + c.message);
    // Nothing of it is in the world: rays pass, and nothing falls.
    EXPECT_FALSE(Physics::Raycast({0.0F, 10.0F, 0.0F}, Vec3::Down()));
    // Null for the cases whose component is no Collider, such as Rigidbody; they skip this check.
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    }
    // Enough steps for gravity to move a body that had been let into the world after all.
    Frames(10);
    const float y = object.GetTransform().Position().y;
    // The object starts at y = 0 and must still be exactly there. In the NaNPosition case y itself
    // is NaN, which equals nothing, so it needs the second test.
    EXPECT_TRUE(y == 0.0F || std::isnan(y)) << y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthoredValuesTest,
    ::testing::Values(
        BadValueCase{"NegativeMass",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& body = o.AddComponent<Rigidbody>();
                         Author(body, "mass", -1.0F);
                         return body;
                     },
                     "Rigidbody of 'Crate': mass must be positive, got -1"},
        BadValueCase{"NegativeDrag",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& body = o.AddComponent<Rigidbody>();
                         // Zero is a valid drag, unlike a zero mass, so the case has to go below
                         // it.
                         Author(body, "drag", -0.5F);
                         return body;
                     },
                     "Rigidbody of 'Crate': drag must be zero or positive, got -0.5"},
        BadValueCase{"FlatBox",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& box = o.AddComponent<BoxCollider>();
                         // One flat axis is enough to refuse the box, though the other two are
                         // fine.
                         Author(box, "size", Vec3{1.0F, 0.0F, 1.0F});
                         return box;
                     },
                     "BoxCollider of 'Crate': size must be positive on every axis, got (1, 0, 1)"},
        BadValueCase{"NaNCentre",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& box = o.AddComponent<BoxCollider>();
                         Author(box, "center", Vec3{kNaN, 0.0F, 0.0F});
                         return box;
                     },
                     "BoxCollider of 'Crate': center must be finite, got (nan, 0, 0)"},
        BadValueCase{"NegativeRadius",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& sphere = o.AddComponent<SphereCollider>();
                         Author(sphere, "radius", -2.0F);
                         return sphere;
                     },
                     "SphereCollider of 'Crate': radius must be positive, got -2"},
        BadValueCase{"CapsuleAxis",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& capsule = o.AddComponent<Platform::CapsuleCollider>();
                         // The first value past the valid range of 0 to 2.
                         Author(capsule, "direction", int32_t{3});
                         return capsule;
                     },
                     "CapsuleCollider of 'Crate': direction must be 0 (x), 1 (y) or 2 (z), got 3"},
        BadValueCase{"NaNPosition",
                     [](SceneObject& o) -> SceneComponent& {
                         // The bad value sits in the transform, not in a field of the body, so it
                         // is set directly and the Rigidbody finds it on waking. Just y is written
                         // as NaN, yet the message is expected to show NaN on all three axes.
                         o.GetTransform().Position({0.0F, kNaN, 0.0F});
                         return o.AddComponent<Rigidbody>();
                     },
                     "Rigidbody of 'Crate': position must be finite, got (nan, nan, nan)"},
        BadValueCase{"ZeroCircle",
                     [](SceneObject& o) -> SceneComponent& {
                         auto& circle = o.AddComponent<Platform::CircleCollider2D>();
                         // The boundary itself: a radius of zero is refused as well as a negative
                         // one.
                         Author(circle, "radius", 0.0F);
                         return circle;
                     },
                     "CircleCollider2D of 'Crate': radius must be positive, got 0"}),
    [](const auto& info) { return info.param.name; });

class PhysicsContentTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Scene text names components by strings such as "Platform.Rigidbody", so the types are
        // registered before a test loads any.
        Platform::RegisterPhysicsTypes();
    }
};

TEST_F(PhysicsContentTest, ContentNamesTheComponentsAndTheirAuthoredFields) {
    // Used in both loads below, first beside a broken object and then alone, so the first failure
    // can be blamed on the sphere.
    const std::string crateText = R"(
      {"name": "Crate", "position": [0, 3, 0], "components": [
        {"type": "Platform.Rigidbody", "fields": {"mass": 2, "isKinematic": true}},
        {"type": "Platform.BoxCollider", "fields": {"size": [2, 1, 1], "isTrigger": true}}]})";
    // A size that can be checked as it is read is an error at its field, and nothing loads.
    try {
        Platform::Content::LoadSceneFromText(R"({"objects": [)" + crateText + R"(,
          {"name": "Broken", "components": [
            {"type": "Platform.SphereCollider", "fields": {"radius": 0}}]}]})",
                                             "crates");
        ADD_FAILURE() << "loaded";
    } catch (const Platform::ContentError& e) {
        // Indexes in the place count from 0: "Broken" is the second object, hence /objects/1, and
        // its collider is the first component.
        EXPECT_EQ(e.Place(), "/objects/1/components/0/fields/radius");
        EXPECT_NE(std::string(e.what()).find("expected a number above 0, got 0"), std::string::npos)
            << e.what();
    }
    Platform::Content::LoadSceneFromText(R"({"objects": [)" + crateText + "]}", "crates");

    SceneObject& crate = Platform::SceneManager::ActiveScene().RootAt(0);
    const auto* body = crate.GetComponent<Rigidbody>();
    const auto* box = crate.GetComponent<BoxCollider>();
    // Both pointers are dereferenced below, so a missing component has to end the test here.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(body->Mass(), 2.0F);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(box->Size(), (Vec3{2.0F, 1.0F, 1.0F}));
    EXPECT_TRUE(box->IsTrigger());
    // The loaded collider has been joined to the body on its own object, not merely created beside
    // it.
    EXPECT_EQ(box->AttachedRigidbody(), body);

    for (const char* name :
         {"Platform.Rigidbody", "Platform.Collider", "Platform.BoxCollider",
          "Platform.SphereCollider", "Platform.CapsuleCollider", "Platform.Rigidbody2D",
          "Platform.BoxCollider2D", "Platform.CircleCollider2D"}) {
        const Platform::TypeInfo* type = Platform::TypeRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->ModuleName(), "Platform") << name;
    }
}

TEST_F(PhysicsContentTest, SettersRefuseInvalidValuesAndKeepTheOldOne) {
    Rigidbody& body = DynamicBox("Crate", Vec3::Zero());
    // Unlike a direct field write, the setter checks at once and throws, so the value never
    // reaches the component.
    EXPECT_THROW(body.Mass(0.0F), Platform::ArgumentException);
    // 1 is the mass the box had before the refused call.
    EXPECT_EQ(body.Mass(), 1.0F);
    auto& box = *body.GetComponent<BoxCollider>();
    EXPECT_THROW(box.Size({1.0F, -1.0F, 1.0F}), Platform::ArgumentException);
    EXPECT_EQ(box.Size(), Vec3::One());
}

}  // namespace
}  // namespace PhysicsTests
