/*
 * Checks how types enter the registry and how they are found again by qualified name, by name with
 * module, and by short name. Tests obtain a type through TypeOf or RegisterTypes before looking it
 * up, because the lookups depend on it being registered. They share the one registry returned by
 * Instance, so the sample types use names of their own, except where a clash is the point.
 */
#include "platform/reflection/TypeRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

// Sets a module, so its assembly-qualified name ends in "Tools"; its short name is the part after
// the last dot.
struct Widget {
    VORK_REFLECT_STRUCT(Widget)
};

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Name("Tests.Registry.Widget").Module("Tools");
}

// Shares the last name part, Twin, with RightTwin while the full names differ, so only the short
// name is ambiguous.
struct LeftTwin {
    VORK_REFLECT_STRUCT(LeftTwin)
};

void LeftTwin::Describe(TypeBuilder<LeftTwin>& type) {
    type.Name("Tests.Left.Twin");
}

struct RightTwin {
    VORK_REFLECT_STRUCT(RightTwin)
};

void RightTwin::Describe(TypeBuilder<RightTwin>& type) {
    type.Name("Tests.Right.Twin");
}

class GadgetBase : public Object {
public:
    VORK_REFLECT_OBJECT(GadgetBase, ::Platform::Object)
};

void GadgetBase::Describe(TypeBuilder<GadgetBase>& type) {
    type.Name("Tests.GadgetBase");
}

class Gadget : public GadgetBase {
public:
    VORK_REFLECT_OBJECT(Gadget, GadgetBase)
};

void Gadget::Describe(TypeBuilder<Gadget>& type) {
    type.Name("Tests.Gadget");
}

struct FirstClaimant {
    VORK_REFLECT_STRUCT(FirstClaimant)
};

void FirstClaimant::Describe(TypeBuilder<FirstClaimant>& type) {
    type.Name("Tests.Registry.Claimed");
}

// Claims the same full name as FirstClaimant. Only the test for that clash may ask for its type,
// since doing so throws.
struct SecondClaimant {
    VORK_REFLECT_STRUCT(SecondClaimant)
};

void SecondClaimant::Describe(TypeBuilder<SecondClaimant>& type) {
    type.Name("Tests.Registry.Claimed");
}

struct Nameless {
    VORK_REFLECT_STRUCT(Nameless)
};

// Leaves the name unset on purpose, which makes TypeOf throw.
void Nameless::Describe(TypeBuilder<Nameless>&) {}

TEST(TypeRegistryTest, PrimitivesHaveSystemNamesInThePlatformModule) {
    struct Case {
        const TypeInfo* type;
        const char* shortName;
        PrimitiveId id;
    };
    const std::vector<Case> cases = {
        {&TypeOf<bool>(), "Boolean", PrimitiveId::Bool},
        {&TypeOf<char>(), "Char", PrimitiveId::Char},
        {&TypeOf<int32_t>(), "Int32", PrimitiveId::Int32},
        {&TypeOf<int64_t>(), "Int64", PrimitiveId::Int64},
        {&TypeOf<float>(), "Single", PrimitiveId::Float},
        {&TypeOf<double>(), "Double", PrimitiveId::Double},
        {&TypeOf<std::string>(), "String", PrimitiveId::String},
    };
    for (const Case& c : cases) {
        const std::string qualified = std::string("System.") + c.shortName;
        // Adds the type name to failure messages, since the checks below run once per table row.
        SCOPED_TRACE(qualified);
        EXPECT_EQ(c.type->QualifiedName(), qualified);
        EXPECT_EQ(c.type->ShortName(), c.shortName);
        EXPECT_EQ(c.type->AssemblyQualifiedName(), qualified + ", Platform");
        EXPECT_EQ(c.type->Kind(), TypeKind::Primitive);
        EXPECT_EQ(c.type->Primitive(), c.id);
        EXPECT_EQ(TypeRegistry::Instance().Find(qualified), c.type);
    }
}

TEST(TypeRegistryTest, FindsByQualifiedAssemblyQualifiedAndShortName) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo& widget = TypeOf<Widget>();
    EXPECT_EQ(widget.AssemblyQualifiedName(), "Tests.Registry.Widget, Tools");

    EXPECT_EQ(registry.Find("Tests.Registry.Widget"), &widget);
    EXPECT_EQ(registry.FindByAssemblyQualifiedName("Tests.Registry.Widget, Tools"), &widget);
    // The module may be left out, but when given it must match: the same name with "Game" finds
    // nothing.
    EXPECT_EQ(registry.FindByAssemblyQualifiedName("Tests.Registry.Widget"), &widget);
    EXPECT_EQ(registry.FindByAssemblyQualifiedName("Tests.Registry.Widget, Game"), nullptr);
    EXPECT_EQ(registry.FindByShortName("Widget"), &widget);

    const TypeInfo& list = TypeOf<std::vector<Widget>>();
    // The list itself belongs to Platform although its element type comes from Tools; the element
    // appears in the name without its module.
    EXPECT_EQ(registry.FindByAssemblyQualifiedName("List<Tests.Registry.Widget>, Platform"), &list);

    EXPECT_EQ(registry.Find("Tests.Registry.Missing"), nullptr);
    // Find takes the full name only, so a short name misses here even though FindByShortName
    // resolves it.
    EXPECT_EQ(registry.Find("Widget"), nullptr);
    EXPECT_EQ(registry.FindByShortName("Missing"), nullptr);
}

TEST(TypeRegistryTest, ShortNamesSharedByTwoTypesFindNeither) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    // Both twins must be registered before the short lookup. With just one of them known, "Twin"
    // would be unambiguous and the null check would fail.
    const TypeInfo& left = TypeOf<LeftTwin>();
    const TypeInfo& right = TypeOf<RightTwin>();
    EXPECT_EQ(registry.FindByShortName("Twin"), nullptr);
    EXPECT_EQ(registry.Find("Tests.Left.Twin"), &left);
    EXPECT_EQ(registry.Find("Tests.Right.Twin"), &right);
}

TEST(TypeRegistryTest, RegisterTypesRegistersBasesFirst) {
    TypeRegistry& registry = TypeRegistry::Instance();
    // Names only the derived type; GadgetBase must be registered along with it, and earlier in the
    // list.
    registry.RegisterTypes<Gadget>();
    const TypeInfo* gadget = registry.Find("Tests.Gadget");
    const TypeInfo* base = registry.Find("Tests.GadgetBase");
    ASSERT_NE(gadget, nullptr);
    ASSERT_NE(base, nullptr);

    const std::vector<const TypeInfo*> types = registry.Types();
    const auto gadgetAt = std::find(types.begin(), types.end(), gadget);
    const auto baseAt = std::find(types.begin(), types.end(), base);
    ASSERT_NE(gadgetAt, types.end());
    // A base missing from the list would give the end iterator, which isn't less than gadgetAt, so
    // this check covers absence as well as wrong order.
    EXPECT_LT(baseAt, gadgetAt);
}

TEST(TypeRegistryTest, SecondTypeUnderOneNameThrowsNamingIt) {
    // Order matters: the first type to be registered keeps the name, and the second is the one
    // that throws.
    const TypeInfo& first = TypeOf<FirstClaimant>();
    // The matcher needs something to call, so the lookup is wrapped in a lambda and runs inside
    // the assertion.
    EXPECT_THAT([] { (void)TypeOf<SecondClaimant>(); },
                testing::ThrowsMessage<InvalidOperationException>(
                    testing::HasSubstr("Tests.Registry.Claimed")));
    // The failed attempt must not replace or remove the first owner of the name.
    EXPECT_EQ(TypeRegistry::Instance().Find("Tests.Registry.Claimed"), &first);
}

TEST(TypeRegistryTest, TypeWithoutANameIsRefused) {
    EXPECT_THROW((void)TypeOf<Nameless>(), InvalidOperationException);
}

}  // namespace
}  // namespace Platform
