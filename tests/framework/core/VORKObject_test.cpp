/*
 * Checks how a VORKObject keeps an index from type to component on its scene object, and how named
 * values are read and written through it. Creation fills the index with behaviours and plain
 * components, and GetCachedComponent adds a type when it is first asked for. TryGetValue and
 * TrySetValue only consult the index, then pass the field name on to the behaviour found there.
 * The order in which a test adds components, creates the VORKObject and makes requests therefore
 * decides the result. Further tests cover behaviours finding their VORKObject, clones, and an
 * index authored in scene text.
 */
#include "framework/core/VORKObject.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "framework/core/VORKBehavior.h"
#include "platform/content/Content.h"
#include "platform/core/Errors.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using Platform::TypeOf;
using Platform::Vec3;
using VORKEngine::VORKBehavior;
using VORKEngine::VORKObject;

namespace Tests::Core {

// Exposes "speed" for reading and writing, and "nothing", which reads as no value.
class Speedy : public VORKBehavior {
public:
    VORK_REFLECT_OBJECT(Speedy, ::VORKEngine::VORKBehavior)
    using VORKBehavior::TryGetValue;

    float speed = 0.0F;

    // This overload reads and the one below writes; only the constness of the std::any tells them
    // apart, so a non-const std::any variable selects the read. An unknown field still clears the
    // result before returning false. The using declaration keeps the base class's other overloads
    // visible, which these two would otherwise hide.
    bool TryGetValue(const std::string& fieldName, std::any& result) override {
        if (fieldName == "speed") {
            result = speed;
            return true;
        }
        result.reset();
        return fieldName == "nothing";
    }
    bool TryGetValue(const std::string& fieldName, const std::any& newValue) override {
        if (fieldName != "speed") {
            return false;
        }
        // The cast accepts exactly a float; a std::any holding another type, even an int, makes it
        // throw std::bad_any_cast.
        speed = std::any_cast<float>(newValue);
        return true;
    }
};

void Speedy::Describe(Platform::TypeBuilder<Speedy>& t) {
    // Registering the field is what lets scene text set it, as the authored cache test does with
    // the value 8.
    t.Name("Tests.Core.Speedy").Field<&Speedy::speed>("speed");
}

// Knows no field: the base class answers.
class Silent : public VORKBehavior {
public:
    VORK_REFLECT_OBJECT(Silent, ::VORKEngine::VORKBehavior)
};

void Silent::Describe(Platform::TypeBuilder<Silent>& t) {
    t.Name("Tests.Core.Silent");
}

// Stands for a component that is not a behaviour: it can be cached, but it has no named values.
class Marker : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Marker, ::Platform::SceneComponent)
};

void Marker::Describe(Platform::TypeBuilder<Marker>& t) {
    t.Name("Tests.Core.Marker");
}

namespace {

class VORKObjectTest : public Tests::WorldTest {
protected:
    // Tests call this before adding the VORKObject when the behaviour has to be in the cache from
    // creation.
    static Speedy& AddSpeedy(SceneObject& object, float speed) {
        Speedy& speedy = object.AddComponent<Speedy>();
        speedy.speed = speed;
        return speedy;
    }
};

TEST_F(VORKObjectTest, OnCreationTheFirstBehaviourOfEachTypeIsCached) {
    SceneObject& unit = SceneObject::Create("Unit");
    Speedy& first = AddSpeedy(unit, 1.0F);
    AddSpeedy(unit, 2.0F);
    unit.AddComponent<Silent>();
    Marker& firstMarker = unit.AddComponent<Marker>();
    unit.AddComponent<Marker>();
    Platform::BoxCollider& firstBox = unit.AddComponent<Platform::BoxCollider>();
    Platform::BoxCollider& secondBox = unit.AddComponent<Platform::BoxCollider>();
    VORKObject& object = unit.AddComponent<VORKObject>();

    float speed = 0.0F;
    // Reads 1 and not 2, so the second Speedy did not replace the first. Silent below returns
    // false instead of throwing, which shows that it has an entry too.
    EXPECT_TRUE(object.TryGetValue(TypeOf<Speedy>(), "speed", speed));
    EXPECT_EQ(speed, 1.0F);
    EXPECT_FALSE(object.TryGetValue(TypeOf<Silent>(), "speed", speed));
    EXPECT_EQ(object.GetCachedComponent<Speedy>(), &first);

    // A plain component was cached on creation: once it is gone its entry reads none, although
    // the object has another one. A platform component waits for its first request.
    Platform::Destroy(firstMarker);
    // The box must go before anyone asks for its type. Had creation cached it, the last line would
    // read none, as it does for Marker, instead of finding the second box.
    Platform::Destroy(firstBox);
    EXPECT_EQ(object.GetCachedComponent<Marker>(), nullptr);
    EXPECT_EQ(object.GetCachedComponent<Platform::BoxCollider>(), &secondBox);
}

TEST_F(VORKObjectTest, AComponentAddedAfterCreationIsCachedWhenFirstAskedFor) {
    VORKObject& object = SceneObject::Create("Unit").AddComponent<VORKObject>();
    Speedy& speedy = object.AddComponent<Speedy>();
    Marker& marker = object.AddComponent<Marker>();
    float speed = 0.0F;
    try {
        // Reading by name does not search the scene object, so a type without an entry throws even
        // though the component is there.
        object.TryGetValue(TypeOf<Speedy>(), "speed", speed);
        FAIL() << "an uncached behaviour was read";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key was not present in the dictionary.");
    }

    // This request creates the entry that the write by name below depends on; without it
    // TrySetValue would have no Speedy to find.
    EXPECT_EQ(object.GetCachedComponent<Speedy>(), &speedy);
    EXPECT_EQ(object.GetCachedComponent<Marker>(), &marker);
    EXPECT_TRUE(object.TrySetValue(TypeOf<Speedy>(), "speed", 4.0F));
    EXPECT_EQ(speedy.speed, 4.0F);
}

TEST_F(VORKObjectTest, ABaseTypeMissesTheEntryOfItsDerivedTypeAndIsCachedUnderItselfToo) {
    SceneObject& unit = SceneObject::Create("Unit");
    Speedy& speedy = AddSpeedy(unit, 3.0F);
    VORKObject& object = unit.AddComponent<VORKObject>();
    float speed = 0.0F;
    // Entries are matched by exact type. The only behaviour is stored under Speedy, so asking for
    // its base class finds no key.
    EXPECT_THROW(object.TryGetValue(TypeOf<VORKBehavior>(), "speed", speed),
                 Platform::KeyNotFoundException);

    // The lookup accepts a derived component and stores it under the requested type. The same
    // Speedy then has two entries, and both keep working.
    EXPECT_EQ(object.GetCachedComponent<VORKBehavior>(), &speedy);
    EXPECT_TRUE(object.TryGetValue(TypeOf<VORKBehavior>(), "speed", speed));
    EXPECT_EQ(speed, 3.0F);
    EXPECT_EQ(object.GetCachedComponent<Speedy>(), &speedy);
}

TEST_F(VORKObjectTest, ADestroyedCachedComponentReadsNoneAndItsEntryIsNotRefreshed) {
    VORKObject& object = SceneObject::Create("Unit").AddComponent<VORKObject>();
    Marker& first = object.AddComponent<Marker>();
    object.AddComponent<Marker>();
    ASSERT_EQ(object.GetCachedComponent<Marker>(), &first);

    Platform::Destroy(first);
    // The entry still exists but its component is gone, so the result is none although a second
    // Marker is on the object. Adding a third changes nothing, because an existing entry stops a
    // new search.
    EXPECT_EQ(object.GetCachedComponent<Marker>(), nullptr);
    object.AddComponent<Marker>();
    EXPECT_EQ(object.GetCachedComponent<Marker>(), nullptr);
    // A type never asked for is still looked up.
    EXPECT_NE(object.GetCachedComponent<Platform::SceneComponent>(), nullptr);
}

// Each case tries a read and then a write with the same type and field, and one flag gives the
// expected outcome of both. No Marker is on the object, so a cache lookup for it would throw;
// getting false shows that the type was turned down first.
TEST_F(VORKObjectTest, NamedValuesAreReadAndWrittenOnlyForBehavioursThatKnowTheField) {
    SceneObject& unit = SceneObject::Create("Unit");
    Speedy& speedy = AddSpeedy(unit, 2.0F);
    unit.AddComponent<Silent>();
    VORKObject& object = unit.AddComponent<VORKObject>();

    struct Case {
        const char* name;
        const Platform::TypeInfo& type;
        const char* field;
        bool readable;
    };
    const Case cases[] = {
        // Not a behaviour: refused before the cache is consulted.
        {"plain component", TypeOf<Marker>(), "speed", false},
        {"unknown field", TypeOf<Speedy>(), "armour", false},
        {"behaviour without fields", TypeOf<Silent>(), "speed", false},
        {"known field", TypeOf<Speedy>(), "speed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a refused read visibly resets it to 0 and an
        // accepted one visibly fills in 2.
        float speed = 9.0F;
        EXPECT_EQ(object.TryGetValue(c.type, c.field, speed), c.readable);
        EXPECT_EQ(speed, c.readable ? speedy.speed : 0.0F);
        EXPECT_EQ(object.TrySetValue(c.type, c.field, 5.0F), c.readable);
        EXPECT_EQ(speedy.speed, c.readable ? 5.0F : 2.0F);
        // Undoes the write of 5, so that each case starts from 2 whatever the order of the table.
        speedy.speed = 2.0F;
    }
}

TEST_F(VORKObjectTest, AReadValueOfAnotherTypeIsAnInvalidCastAndNoValueReadsAsDefault) {
    SceneObject& unit = SceneObject::Create("Unit");
    AddSpeedy(unit, 2.0F);
    VORKObject& object = unit.AddComponent<VORKObject>();

    int32_t asInteger = 0;
    try {
        // The behaviour answers with a float, and the typed read does not convert it. The mismatch
        // surfaces as the platform's own exception.
        object.TryGetValue(TypeOf<Speedy>(), "speed", asInteger);
        FAIL() << "a float was read as an integer";
    } catch (const Platform::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Specified cast is not valid.");
    }
    float nothing = 7.0F;
    // The behaviour reports success but leaves the std::any empty, so the 7 is overwritten with a
    // default float, 0.
    EXPECT_TRUE(object.TryGetValue(TypeOf<Speedy>(), "nothing", nothing));
    EXPECT_EQ(nothing, 0.0F);
}

TEST_F(VORKObjectTest, ADestroyedCachedBehaviourAnswersNothing) {
    SceneObject& unit = SceneObject::Create("Unit");
    Speedy& speedy = AddSpeedy(unit, 2.0F);
    VORKObject& object = unit.AddComponent<VORKObject>();
    Platform::Destroy(speedy);

    float speed = 0.0F;
    // The entry made on creation outlives the behaviour, so the key is found and the answer is
    // false. A type that was never cached would throw here instead.
    EXPECT_FALSE(object.TryGetValue(TypeOf<Speedy>(), "speed", speed));
    EXPECT_FALSE(object.TrySetValue(TypeOf<Speedy>(), "speed", 1.0F));
}

TEST_F(VORKObjectTest, TheBehaviourFindsOrAddsItsObjectsVORKObject) {
    SceneObject& unit = SceneObject::Create("Unit");
    Speedy& speedy = AddSpeedy(unit, 1.0F);
    VORKObject& added = speedy.VORKObject();
    EXPECT_EQ(unit.GetComponent<VORKObject>(), &added);
    EXPECT_EQ(&speedy.VORKObject(), &added);
    // Added after the behaviour, so its creation cached it.
    EXPECT_EQ(added.GetCachedComponent<Speedy>(), &speedy);

    // The Ref is taken while the object is alive, because it compares equal to null after
    // destruction, which a plain reference cannot show.
    const Platform::Ref<VORKObject> destroyed(added);
    Platform::Destroy(added);
    // The behaviour has already handed out the destroyed object, so this call shows that it does
    // not return a dead one but adds a new one.
    VORKObject& replacement = speedy.VORKObject();
    EXPECT_EQ(destroyed, nullptr);
    EXPECT_TRUE(replacement.IsAlive());
    EXPECT_EQ(unit.GetComponent<VORKObject>(), &replacement);

    // A second behaviour on the same object gets the existing VORKObject instead of adding
    // another.
    Silent& other = unit.AddComponent<Silent>();
    EXPECT_EQ(&other.VORKObject(), &replacement);
}

TEST_F(VORKObjectTest, TheBaseBehaviourKnowsNoField) {
    Silent& silent = SceneObject::Create("Unit").AddComponent<Silent>();
    std::any read = 3;
    // The variable selects the reading overload, which empties it. The temporary two lines further
    // down can only bind to the const overload, the one that writes.
    EXPECT_FALSE(silent.TryGetValue("speed", read));
    EXPECT_FALSE(read.has_value());
    EXPECT_FALSE(silent.TryGetValue("speed", std::any(3)));
    float speed = 5.0F;
    EXPECT_FALSE(silent.TryGetValue("speed", speed));
    EXPECT_EQ(speed, 0.0F);
    EXPECT_FALSE(silent.TrySetValue("speed", 1.0F));
}

TEST_F(VORKObjectTest, TheOneArgumentCloneHangsUnderItsSourceAtTheSourcesPose) {
    SceneObject& source = SceneObject::Create("Source");
    source.GetTransform().SetPositionAndRotation(Vec3(1, 2, 3), Platform::Quat::Euler(0, 90, 0));

    VORKObject& created = VORKObject::CreateObject(source);
    const Platform::Transform& clone = created.GetTransform();
    EXPECT_NE(&created.GetSceneObject(), &source);
    EXPECT_EQ(clone.Parent(), &source.GetTransform());
    // The clone is a child of its source, yet its world position equals the source's. Had it kept
    // the source's position as a local offset, its height would be 2 + 2 = 4 instead of 2.
    EXPECT_LT(Vec3::Distance(clone.Position(), Vec3(1, 2, 3)), 1e-5F);
    EXPECT_LT(Vec3::Distance(clone.Forward(), source.GetTransform().Forward()), 1e-5F);
    // The component is added to the clone alone; the source is left as it was.
    EXPECT_EQ(source.GetComponent<VORKObject>(), nullptr);
}

TEST_F(VORKObjectTest, ACloneKeepsItsOwnVORKObjectWithTheCacheRedirectedToTheClone) {
    SceneObject& source = SceneObject::Create("Source");
    AddSpeedy(source, 6.0F);
    const VORKObject& original = source.AddComponent<VORKObject>();
    SceneObject& parent = SceneObject::Create("Parent");

    VORKObject& created = VORKObject::CreateObject(
        source, Vec3(4, 0, 0), Platform::Quat::Identity(), &parent.GetTransform());
    SceneObject& clone = created.GetSceneObject();
    // The copied VORKObject is the one returned, and no second one is put in front of it on the
    // clone.
    EXPECT_NE(&created, &original);
    EXPECT_EQ(clone.GetComponent<VORKObject>(), &created);
    EXPECT_EQ(clone.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_LT(Vec3::Distance(clone.GetTransform().Position(), Vec3(4, 0, 0)), 1e-5F);
    // A cache copied as it stands would still point to the source's Speedy. The entry has to lead
    // to the clone's own component.
    EXPECT_EQ(created.GetCachedComponent<Speedy>(), clone.GetComponent<Speedy>());

    VORKObject& root =
        VORKObject::CreateObject(source, Vec3(), Platform::Quat::Identity(), nullptr);
    EXPECT_EQ(root.GetTransform().Parent(), nullptr);
}

class VORKObjectContent : public Tests::WorldTest {
protected:
    // Scene text refers to types by name, so the two it uses as components are registered before a
    // test loads it. The base class sets up the world first.
    void SetUp() override {
        WorldTest::SetUp();
        Platform::TypeRegistry::Instance().RegisterTypes<VORKObject, Speedy>();
    }
};

TEST_F(VORKObjectContent, AnAuthoredCacheIsIndexedByTheTypesItNames) {
    Platform::Content::LoadSceneFromText(R"({"objects": [{"name": "Unit", "components": [
        {"type": "Tests.Core.Speedy", "id": "speedy", "fields": {"speed": 8}},
        {"type": "VORKEngine.VORKObject", "fields": {"componentsCache": {"pairs": [
            {"Key": {"assemblyQualifiedName": "VORKEngine.VORKBehavior, Game"},
             "Value": {"ref": "speedy"}}]}}}
    ]}]})",
                                         "cache");
    VORKObject& object =
        *Platform::SceneManager::ActiveScene().RootAt(0).GetComponent<VORKObject>();
    float speed = 0.0F;
    // Creation alone would store the behaviour only under Speedy, so this read succeeds because of
    // the authored pair. The read under Speedy also succeeds without a prior request, so the
    // authored pair does not take the place of that entry.
    EXPECT_TRUE(object.TryGetValue(TypeOf<VORKBehavior>(), "speed", speed));
    EXPECT_EQ(speed, 8.0F);
    EXPECT_TRUE(object.TryGetValue(TypeOf<Speedy>(), "speed", speed));
}

}  // namespace
}  // namespace Tests::Core
