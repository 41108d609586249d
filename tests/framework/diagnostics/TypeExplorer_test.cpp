/*
 * Tests TypeExplorer, which walks the reflected fields of a type down to primitive leaves and
 * lists them by dotted path and type name. The structs at the top are fixtures whose Describe
 * functions set up one situation each: fields to skip, nesting that is too deep, and colliding
 * names. A test hands such a type to the explorer, by constructor or TargetType, and reads the
 * leaves from fields and fieldPathCache, which must agree in content and order. Warnings about
 * cut-off nesting are collected with TakeWarnings.
 */
#include "framework/diagnostics/TypeExplorer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/diagnostics/Test1.h"
#include "framework/diagnostics/Test2.h"
#include "platform/core/Ref.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::TypeOf;
using VORKEditor::TypeExplorer;

namespace Tests::Diagnostics {

// Neither serialisable nor native: not followed.
struct Loose {
    VORK_REFLECT_STRUCT(Loose)
    int32_t value = 0;
};

void Loose::Describe(Platform::TypeBuilder<Loose>& t) {
    t.Name("Tests.Diagnostics.Loose").Field<&Loose::value>("value");
}

// Followed for its native marker alone.
struct Native {
    VORK_REFLECT_STRUCT(Native)
    int32_t value = 0;
};

void Native::Describe(Platform::TypeBuilder<Native>& t) {
    t.Name("Tests.Diagnostics.Native")
        .Attribute(Platform::NativeClass())
        .Field<&Native::value>("value");
}

// A reflected type that is neither primitive nor native, so a field of it gives no leaf.
enum class Mood { Calm, Angry };
VORK_REFLECT_ENUM(Mood)

void DescribeEnum(Platform::EnumBuilder<Mood>& t) {
    t.Name("Tests.Diagnostics.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

// One field for each way a field can be kept or skipped; the visibility and markers are given in
// Describe, since the members themselves are all public in C++.
struct Mixed {
    VORK_REFLECT_STRUCT(Mixed)
    int32_t shown = 0;
    int32_t hidden = 0;
    int32_t kept = 0;
    int32_t guarded = 0;
    Loose loose;
    Native native;
    Mood mood = Mood::Calm;
    Platform::Ref<Platform::SceneObject> target;
    std::vector<int32_t> numbers;
};

// Private fields need the SerializeField marker to be listed, which separates kept from hidden.
// guarded is protected and has no marker, yet it still gives a leaf.
void Mixed::Describe(Platform::TypeBuilder<Mixed>& t) {
    t.Name("Tests.Diagnostics.Mixed")
        .Field<&Mixed::shown>("shown")
        .Field<&Mixed::hidden>("hidden", Platform::Visibility::Private)
        .Field<&Mixed::kept>("kept", Platform::Visibility::Private, Platform::SerializeField())
        .Field<&Mixed::guarded>("guarded", Platform::Visibility::Protected)
        .Field<&Mixed::loose>("loose")
        .Field<&Mixed::native>("native")
        .Field<&Mixed::mood>("mood")
        .Field<&Mixed::target>("target")
        .Field<&Mixed::numbers>("numbers");
}

// Link N of a chain of eight: an integer and, except for the last, the next link.
template <int N>
struct Chain {
    VORK_REFLECT_STRUCT(Chain)
    int32_t value = 0;
    // Each link holds the next by value, so the template needs the specialisation for 8 to end;
    // without it the instantiation would never stop.
    Chain<N + 1> next;
};

template <>
struct Chain<8> {
    VORK_REFLECT_STRUCT(Chain)
    int32_t value = 0;
};

template <int N>
void Chain<N>::Describe(Platform::TypeBuilder<Chain>& t) {
    t.Name("Tests.Diagnostics.Chain" + std::to_string(N))
        .Serializable()
        .template Field<&Chain::value>("value")
        .template Field<&Chain::next>("next");
}

// A member of an explicit specialisation is defined without a template prefix, and this one lists
// no next field because the last link has none.
void Chain<8>::Describe(Platform::TypeBuilder<Chain>& t) {
    t.Name("Tests.Diagnostics.Chain8").Serializable().Field<&Chain::value>("value");
}

// Two fields of one name, as a base and a derived class can each have: their leaves collide.
struct Twins {
    VORK_REFLECT_STRUCT(Twins)
    int32_t first = 0;
    int32_t second = 0;
};

void Twins::Describe(Platform::TypeBuilder<Twins>& t) {
    t.Name("Tests.Diagnostics.Twins")
        .Serializable()
        .Field<&Twins::first>("same")
        .Field<&Twins::second>("same");
}

// Puts the collision one level below the root, so the exploration fails while it is inside a
// nested type. A depth count that was not restored on failure would then show up in the next
// exploration.
struct TwinsHolder {
    VORK_REFLECT_STRUCT(TwinsHolder)
    Twins twins;
};

void TwinsHolder::Describe(Platform::TypeBuilder<TwinsHolder>& t) {
    t.Name("Tests.Diagnostics.TwinsHolder").Serializable().Field<&TwinsHolder::twins>("twins");
}

namespace {

// Returns the keys in the iteration order of fields, which lets a test compare order as well as
// content.
std::vector<std::string> Keys(const TypeExplorer& explorer) {
    std::vector<std::string> keys;
    for (const auto& pair : explorer.fields) {
        keys.push_back(pair.Key);
    }
    return keys;
}

// The world fixture supplies the warning log that the nesting tests read.
class TypeExplorerTest : public Tests::WorldTest {};

TEST_F(TypeExplorerTest, Test1GivesItsLeavesInFieldOrderWithTheirPathsAndTypes) {
    struct Leaf {
        std::vector<std::string> path;
        const Platform::TypeInfo& type;
    };
    const Platform::TypeInfo& integer = TypeOf<int32_t>();
    const Platform::TypeInfo& single = TypeOf<float>();
    const Platform::TypeInfo& text = TypeOf<std::string>();
    const Leaf expected[] = {
        {{"a"}, integer},
        {{"b"}, single},
        {{"text"}, text},
        {{"test2", "amogus"}, integer},
        {{"test2", "type", "assemblyQualifiedName"}, text},
        {{"test2", "text"}, text},
        {{"test2", "vector3", "x"}, single},
        {{"test2", "vector3", "y"}, single},
        {{"test2", "vector3", "z"}, single},
        {{"vector3", "x"}, single},
        {{"vector3", "y"}, single},
        {{"vector3", "z"}, single},
        {{"color", "r"}, single},
        {{"color", "g"}, single},
        {{"color", "b"}, single},
        {{"color", "a"}, single},
        {{"doublex"}, TypeOf<double>()},
    };
    const TypeExplorer explorer(TypeOf<VORKEditor::Test1>());

    std::vector<std::string> keys;
    for (const Leaf& leaf : expected) {
        // The expected key is built by Field itself from the path and type, so the lookup tests
        // the walk and not the spelling of keys. The literal compared at the end of the test pins
        // the spelling.
        const TypeExplorer::Field field(leaf.type, leaf.path);
        keys.push_back(field.Name());
        SCOPED_TRACE(field.Name());
        ASSERT_TRUE(explorer.fields.ContainsKey(field.Name()));
        const TypeExplorer::Field& found = explorer.fields[field.Name()];
        EXPECT_EQ(found.GetPath(), leaf.path);
        EXPECT_EQ(found.Type(), leaf.type);
    }
    // Looking up each expected leaf would miss surplus ones and a wrong order; comparing the whole
    // lists catches both.
    EXPECT_EQ(Keys(explorer), keys);
    EXPECT_EQ(explorer.fieldPathCache, keys);
    EXPECT_EQ(keys[4], "test2.type.assemblyQualifiedName.String");
}

TEST_F(TypeExplorerTest, ALeafIsKeyedByItsPathAndTypeShortName) {
    const TypeExplorer::Field nested(TypeOf<int32_t>(), {"inner", "count"});
    EXPECT_EQ(nested.Name(), "inner.count.Int32");
    // With no path there is no leading dot, only the type name.
    const TypeExplorer::Field bare(TypeOf<double>(), {});
    EXPECT_EQ(bare.Name(), "Double");
    EXPECT_TRUE(bare.GetPath().empty());

    // A primitive as the target is itself the single leaf, so its path is empty.
    const TypeExplorer explorer(TypeOf<std::string>());
    EXPECT_EQ(explorer.fieldPathCache, (std::vector<std::string>{"String"}));
    EXPECT_TRUE(explorer.fields["String"].GetPath().empty());
}

TEST_F(TypeExplorerTest, OnlyFieldsThatAreSerialisedAndOfAFollowedTypeGiveLeaves) {
    const TypeExplorer explorer(TypeOf<Mixed>());
    // hidden is private without the marker; loose is neither serialisable nor native; the
    // enum, reference and list types have no fields of their own to list.
    EXPECT_EQ(explorer.fieldPathCache,
              (std::vector<std::string>{"shown.Int32", "kept.Int32", "guarded.Int32",
                                        "native.value.Int32"}));
}

TEST_F(TypeExplorerTest, NestingPastTheLimitIsCutOffWithAWarningPerBranch) {
    TypeExplorer explorer(TypeOf<Chain<1>>());
    std::vector<std::string> expected;
    std::string path;
    // Builds value.Int32, next.value.Int32 and so on up to five times next. before value: six
    // leaves from the first six of the eight links.
    for (int link = 1; link <= 6; ++link) {
        expected.push_back(path + "value.Int32");
        path += "next.";
    }
    EXPECT_EQ(explorer.fieldPathCache, expected);
    // Link seven is reached but its two fields, value and next, lie past the limit, which gives
    // one warning for each. Link eight is never entered.
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"Предел глубины поиска", "Предел глубины поиска"}));

    // Nothing of the depth count is left behind by the cut-off.
    explorer.Apply();
    EXPECT_EQ(explorer.fieldPathCache, expected);
    // Two and not four, because the earlier TakeWarnings call already emptied the list.
    EXPECT_EQ(TakeWarnings().size(), 2U);
}

TEST_F(TypeExplorerTest, AnExplorationThatFailsOnCollidingLeavesLeavesNoDepthBehind) {
    TypeExplorer explorer;
    EXPECT_ANY_THROW(explorer.TargetType(TypeOf<TwinsHolder>()));
    // The same explorer is used again after the failure. Chain must give its usual six leaves and
    // two warnings; a leftover depth would cut it off sooner, and a leftover leaf would raise the
    // count.
    explorer.TargetType(TypeOf<Chain<1>>());
    EXPECT_EQ(explorer.fieldPathCache.size(), 6U);
    EXPECT_EQ(TakeWarnings().size(), 2U);
}

TEST_F(TypeExplorerTest, ANewTargetReplacesTheLeavesOfTheOldOne) {
    TypeExplorer explorer;
    // Without a target the getter gives null, and Apply must cope with that by leaving the leaves
    // empty.
    EXPECT_EQ(explorer.TargetType(), nullptr);
    explorer.Apply();
    EXPECT_EQ(explorer.fields.Count(), 0);

    explorer.TargetType(TypeOf<VORKEditor::Test1>());
    explorer.TargetType(TypeOf<VORKEditor::Test2>());
    // Compares addresses, which works because TypeOf returns a reference to one and the same
    // description for a type.
    EXPECT_EQ(explorer.TargetType(), &TypeOf<VORKEditor::Test2>());
    const std::vector<std::string> expected = {
        "amogus.Int32",     "type.assemblyQualifiedName.String",
        "text.String",      "vector3.x.Single",
        "vector3.y.Single", "vector3.z.Single"};
    EXPECT_EQ(explorer.fieldPathCache, expected);
    // Test1 also has keys such as a.Int32 that Test2 lacks, so any leaf kept from the first target
    // would break the equality.
    EXPECT_EQ(Keys(explorer), expected);
}

TEST_F(TypeExplorerTest, BaseTypesAreThePrimitivesAndNativeTypesCarryTheMarker) {
    struct Case {
        const Platform::TypeInfo& type;
        bool base;
        bool native;
    };
    // No row has both flags set. The platform's vector and colour types are native and not
    // primitive, so the walk goes into them and lists x, y and the rest instead of stopping. Mood,
    // Test1 and SceneObject have neither flag.
    const Case cases[] = {
        {TypeOf<bool>(), true, false},
        {TypeOf<char>(), true, false},
        {TypeOf<int32_t>(), true, false},
        {TypeOf<int64_t>(), true, false},
        {TypeOf<float>(), true, false},
        {TypeOf<double>(), true, false},
        {TypeOf<std::string>(), true, false},
        {TypeOf<Platform::Vec2>(), false, true},
        {TypeOf<Platform::Vec3>(), false, true},
        {TypeOf<Platform::Quat>(), false, true},
        {TypeOf<Platform::Rgba>(), false, true},
        {TypeOf<Native>(), false, true},
        {TypeOf<Mood>(), false, false},
        {TypeOf<VORKEditor::Test1>(), false, false},
        {TypeOf<Platform::SceneObject>(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.QualifiedName());
        EXPECT_EQ(TypeExplorer::IsBaseType(c.type), c.base);
        EXPECT_EQ(TypeExplorer::IsNative(c.type), c.native);
    }
}

TEST_F(TypeExplorerTest, AFreshTest2NamesItsOwnType) {
    // The default value of the type field is the description of Test2 itself, not null.
    EXPECT_EQ(VORKEditor::Test2().type, TypeOf<VORKEditor::Test2>());
}

}  // namespace
}  // namespace Tests::Diagnostics
