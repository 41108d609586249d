/*
 * Checks the attribute lookup of ReflectionExtensions on a struct whose type and two fields carry
 * different attributes, using a small hierarchy in which TitleAttribute derives from
 * LabelAttribute. The lookup comes in two forms, one given a TypeInfo and one that takes the
 * wanted type from the out pointer. Both report success as a bool and hand the attribute back
 * through that pointer, which a miss sets to null.
 */
#include "framework/core/ReflectionExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/reflection/Attributes.h"
#include "platform/reflection/Reflect.h"

using Platform::TypeOf;
using VORKEngine::ReflectionExtensions;

namespace Tests::Core {

class LabelAttribute : public Platform::Attribute {
    VORK_REFLECT_ATTRIBUTE(LabelAttribute, ::Platform::Attribute)
};

class TitleAttribute : public LabelAttribute {
    VORK_REFLECT_ATTRIBUTE(TitleAttribute, ::Tests::Core::LabelAttribute)
};

void LabelAttribute::Describe(Platform::TypeBuilder<LabelAttribute>& t) {
    t.Name("Tests.Core.LabelAttribute");
}

void TitleAttribute::Describe(Platform::TypeBuilder<TitleAttribute>& t) {
    t.Name("Tests.Core.TitleAttribute");
}

struct Labelled {
    VORK_REFLECT_STRUCT(Labelled)
    int32_t titled = 0;
    int32_t hidden = 0;
};

void Labelled::Describe(Platform::TypeBuilder<Labelled>& t) {
    // The type and the titled field carry TitleAttribute and not LabelAttribute itself, so a query
    // for the label can succeed only through the base class.
    t.Name("Tests.Core.Labelled")
        .Attribute(std::make_shared<TitleAttribute>())
        .Field<&Labelled::titled>("titled", Platform::Visibility::Public,
                                  std::make_shared<TitleAttribute>())
        .Field<&Labelled::hidden>("hidden", Platform::Visibility::Private,
                                  Platform::SerializeField());
}

namespace {

TEST(ReflectionExtensionsTest, FindsAnAttributeOfTheTypeOrDerivedFromIt) {
    const Platform::TypeInfo& type = TypeOf<Labelled>();
    const Platform::FieldInfo& titled = *type.FindField("titled");
    const Platform::FieldInfo& hidden = *type.FindField("hidden");
    const Platform::Attribute* found = nullptr;

    EXPECT_TRUE(ReflectionExtensions::TryGetAttribute(titled, TypeOf<LabelAttribute>(), found));
    // The request was for the base attribute, yet the object handed back is the derived one that
    // the field really holds.
    EXPECT_EQ(&found->GetType(), &TypeOf<TitleAttribute>());
    EXPECT_TRUE(ReflectionExtensions::TryGetAttribute(type, TypeOf<TitleAttribute>(), found));
    // found still holds the hit of the previous call, so the null check after this miss shows that
    // the lookup clears the pointer itself.
    EXPECT_FALSE(ReflectionExtensions::TryGetAttribute(hidden, TypeOf<LabelAttribute>(), found));
    EXPECT_EQ(found, nullptr);

    const Platform::SerializeFieldAttribute* marker = nullptr;
    EXPECT_TRUE(ReflectionExtensions::TryGetAttribute(hidden, marker));
    EXPECT_NE(marker, nullptr);
    EXPECT_FALSE(ReflectionExtensions::TryGetAttribute(titled, marker));
    EXPECT_EQ(marker, nullptr);
    const LabelAttribute* label = nullptr;
    EXPECT_TRUE(ReflectionExtensions::TryGetAttribute(type, label));
}

}  // namespace
}  // namespace Tests::Core
