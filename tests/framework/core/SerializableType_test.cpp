/*
 * Tests SerializableType, a value that names a reflected type and gives back its TypeInfo, first
 * on its own and then as a field loaded from scene text. The full name is the type's name alone,
 * while the qualified name adds an assembly after a comma, as in "System.Int32, Platform". Content
 * stores the qualified name, and a name that resolves to no type yields the default type, which is
 * SerializableType itself.
 */
#include "framework/core/SerializableType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/VORKObject.h"
#include "platform/content/Content.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::TypeOf;
using VORKEngine::SerializableType;

namespace Tests::Core {

class TypeHolder : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(TypeHolder, ::Platform::SceneComponent)
    SerializableType kind;
};

void TypeHolder::Describe(Platform::TypeBuilder<TypeHolder>& t) {
    t.Name("Tests.Core.TypeHolder").Field<&TypeHolder::kind>("kind");
}

namespace {

TEST(SerializableTypeTest, WithoutATypeItNamesItself) {
    const SerializableType type;
    EXPECT_EQ(&type.Value(), &SerializableType::GetDefaultType());
    EXPECT_EQ(&SerializableType::GetDefaultType(), &TypeOf<SerializableType>());
    EXPECT_EQ(type.FullName(), "VORKEngine.SerializableType");
    EXPECT_EQ(type.AssemblyQualifiedName(), "VORKEngine.SerializableType, Game");
}

TEST(SerializableTypeTest, StoresTheNameOfTheTypeItIsGiven) {
    SerializableType type(TypeOf<TypeHolder>());
    EXPECT_EQ(type.FullName(), "Tests.Core.TypeHolder");
    EXPECT_EQ(type.AssemblyQualifiedName(), "Tests.Core.TypeHolder, Game");

    type.Value(TypeOf<int32_t>());
    EXPECT_EQ(&type.Value(), &TypeOf<int32_t>());
    EXPECT_EQ(type.AssemblyQualifiedName(), "System.Int32, Platform");
}

TEST(SerializableTypeTest, ConvertsToAndFromTheTypeItNames) {
    // Both conversions are implicit: copy initialisation needs a constructor from TypeInfo that is
    // not explicit, and the next line needs a conversion back to a TypeInfo reference.
    const SerializableType fromType = TypeOf<TypeHolder>();
    const Platform::TypeInfo& back = fromType;
    EXPECT_EQ(&back, &TypeOf<TypeHolder>());
}

TEST(SerializableTypeTest, EqualityAndHashFollowTheNamedTypeOnly) {
    const Platform::TypeInfo& holder = TypeOf<TypeHolder>();
    const Platform::TypeInfo& other = TypeOf<VORKEngine::VORKObject>();
    const SerializableType a(holder);
    const SerializableType b(holder);
    const SerializableType c(other);

    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a == holder);
    EXPECT_TRUE(holder == a);
    EXPECT_TRUE(a != other);
    EXPECT_TRUE(other != a);
    // Equal values must hash alike or unordered containers could not find them. Nothing is asked
    // of the hash of c, since unequal values may collide.
    EXPECT_EQ(std::hash<SerializableType>{}(a), std::hash<SerializableType>{}(b));
}

class SerializableTypeContent : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Platform::TypeRegistry::Instance().RegisterTypes<TypeHolder>();
    }

    // Loads a scene with one TypeHolder whose kind has the given qualified name and returns the
    // loaded field itself. The name is pasted into the JSON unescaped, so it must contain no
    // quotes or backslashes. The reference is good only while that scene stays loaded, so use it
    // before the next call.
    static const SerializableType& LoadKind(const std::string& name) {
        Platform::Content::LoadSceneFromText(
            R"({"objects": [{"components": [{"type": "Tests.Core.TypeHolder", "fields": {
                "kind": {"assemblyQualifiedName": ")" +
                name + R"("}}}]}]})",
            "kinds");
        return Platform::SceneManager::ActiveScene().RootAt(0).GetComponent<TypeHolder>()->kind;
    }
};

TEST_F(SerializableTypeContent, ALoadedNameIsResolvedOrFallsBackToTheDefaultType) {
    struct Case {
        std::string authored;
        const Platform::TypeInfo& expected;
    };
    // A name without an assembly part still resolves, while an unknown type name gives the default
    // type, and so does a known one paired with another assembly.
    const Case cases[] = {
        {"Tests.Core.TypeHolder, Game", TypeOf<TypeHolder>()},
        {"Tests.Core.TypeHolder", TypeOf<TypeHolder>()},
        {"Tests.Core.Removed, Game", SerializableType::GetDefaultType()},
        {"Tests.Core.TypeHolder, Elsewhere", SerializableType::GetDefaultType()},
        {"", SerializableType::GetDefaultType()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authored);
        const SerializableType& kind = LoadKind(c.authored);
        EXPECT_EQ(&kind.Value(), &c.expected);
        // The name follows the resolved type, so a fallback does not keep the authored text:
        // "Tests.Core.Removed, Game" reads back as "VORKEngine.SerializableType, Game".
        EXPECT_EQ(kind.AssemblyQualifiedName(), c.expected.AssemblyQualifiedName());
    }
}

}  // namespace
}  // namespace Tests::Core
