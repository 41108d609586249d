/*
 * Exercises the type-erased operations of TypeInfo: each test hands over a plain pointer to an
 * enum, list, queue, reference, value or object, then checks the result on the typed variable
 * itself. The small enums, structs and classes at the top exist to be reflected; the enums get a
 * DescribeEnum overload, the others a macro plus a Describe that fills in the name. Operations a
 * type doesn't support are covered too, and there the tests expect an exception, or no effect in
 * the case of a missing hook.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/core/RingBuffer.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

// Calm is 0 and Angry 7, so the entry at index 1 has a value unlike its index and the two can't be
// mixed up unnoticed.
enum class Mood { Calm, Angry = 7 };
VORK_REFLECT_ENUM(Mood)

void DescribeEnum(EnumBuilder<Mood>& type) {
    type.Name("Tests.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}

// Powers of two let members combine, and the one-byte storage checks that the wider integer
// interface writes and reads the real width of the enum.
enum class Terrain : uint8_t { None = 0, Ground = 1, Water = 2, Air = 4 };
VORK_REFLECT_ENUM(Terrain)

void DescribeEnum(EnumBuilder<Terrain>& type) {
    type.Name("Tests.Terrain")
        .Flags()
        .Value("None", Terrain::None)
        .Value("Ground", Terrain::Ground)
        .Value("Water", Terrain::Water)
        .Value("Air", Terrain::Air);
}

class Prey : public Object {
public:
    VORK_REFLECT_OBJECT(Prey, ::Platform::Object)
};

void Prey::Describe(TypeBuilder<Prey>& type) {
    type.Name("Tests.Prey");
}

// Deriving from Prey makes this the subclass a Ref<Prey> must accept, while Rock, derived straight
// from Object, is the one it must refuse.
class Hare : public Prey {
public:
    VORK_REFLECT_OBJECT(Hare, Prey)
};

void Hare::Describe(TypeBuilder<Hare>& type) {
    type.Name("Tests.Hare");
}

class Rock : public Object {
public:
    VORK_REFLECT_OBJECT(Rock, ::Platform::Object)
};

void Rock::Describe(TypeBuilder<Rock>& type) {
    type.Name("Tests.Rock");
}

// Has only the after-load hook, and Saved only the before-save hook, so each query is tested for
// both answers.
struct Loaded {
    VORK_REFLECT_STRUCT(Loaded)
    void OnAfterDeserialize() { ++loads; }
    int32_t loads = 0;
};

void Loaded::Describe(TypeBuilder<Loaded>& type) {
    type.Name("Tests.Loaded");
}

class Saved : public Object {
public:
    VORK_REFLECT_OBJECT(Saved, ::Platform::Object)
    void OnBeforeSerialize() { ++saves; }
    int32_t saves = 0;
};

void Saved::Describe(TypeBuilder<Saved>& type) {
    type.Name("Tests.Saved");
}

TEST(TypeOpsTest, EnumsListTheirNamesAndReadAndWriteAsInt64) {
    const TypeInfo& mood = TypeOf<Mood>();
    EXPECT_EQ(mood.Kind(), TypeKind::Enum);
    EXPECT_TRUE(mood.IsValueType());
    EXPECT_FALSE(mood.IsFlags());
    ASSERT_EQ(mood.EnumNames().size(), 2u);
    EXPECT_EQ(mood.EnumNames()[1].name, "Angry");
    EXPECT_EQ(mood.EnumNames()[1].value, 7);

    Mood value = Mood::Calm;
    mood.SetEnumValue(&value, 7);
    EXPECT_EQ(value, Mood::Angry);
    EXPECT_EQ(mood.GetEnumValue(&value), 7);

    const TypeInfo& terrain = TypeOf<Terrain>();
    EXPECT_TRUE(terrain.IsFlags());
    Terrain combined = Terrain::None;
    // 3 is Ground | Water (1 + 2), a combination that is no listed member, yet it must be stored
    // and read back unchanged.
    terrain.SetEnumValue(&combined, 3);
    EXPECT_EQ(static_cast<uint8_t>(combined), 3);
    EXPECT_EQ(terrain.GetEnumValue(&combined), 3);
}

TEST(TypeOpsTest, ListsResizeIndexAndCopy) {
    const TypeInfo& list = TypeOf<std::vector<int32_t>>();
    EXPECT_EQ(list.QualifiedName(), "List<System.Int32>");
    // Comparing addresses, not names, requires the element type to be the very TypeInfo that
    // TypeOf returns.
    EXPECT_EQ(&list.ElementType(), &TypeOf<int32_t>());

    std::vector<int32_t> values;
    // Growing from empty fills with zeros, so writing 9 at index 2 leaves {0, 0, 9}; index 3
    // equals the size and is already out of range.
    list.ListResize(&values, 3);
    ASSERT_EQ(list.ListSize(&values), 3u);
    *static_cast<int32_t*>(list.ListElement(&values, 2)) = 9;
    EXPECT_EQ(values, (std::vector<int32_t>{0, 0, 9}));
    EXPECT_THROW((void)list.ListElement(&values, 3), ArgumentOutOfRangeException);

    std::vector<int32_t> copy;
    list.Assign(&copy, &values);
    EXPECT_EQ(copy, values);

    const std::vector<Vec2> points = {{1, 2}, {3, 4}};
    const TypeInfo& pointList = TypeOf<std::vector<Vec2>>();
    // The const pointer selects read-only element access. Element 1 is {3, 4}, and the address of
    // field y inside it must yield 4.
    const void* second = pointList.ListElement(static_cast<const void*>(&points), 1);
    const FieldInfo& y = *pointList.ElementType().FindField("y");
    EXPECT_EQ(*static_cast<const float*>(y.Address(second)), 4);
}

TEST(TypeOpsTest, QueuesAreListsReadFrontFirst) {
    const TypeInfo& queue = TypeOf<RingBuffer<int32_t>>();
    EXPECT_EQ(queue.QualifiedName(), "Queue<System.Int32>");
    EXPECT_EQ(&queue.ElementType(), &TypeOf<int32_t>());

    // Its start moved on, so the front is not where the storage begins.
    RingBuffer<int32_t> values;
    for (int32_t value : {1, 2, 3}) {
        values.push_back(value);
    }
    values.pop_front();
    // After the pop the queue holds 2, 3. Growing to three appends at the back, so index 2 is the
    // new slot, index 0 is still 2, and the copy reads 2, 3, 9.
    queue.ListResize(&values, 3);
    ASSERT_EQ(queue.ListSize(&values), 3u);
    *static_cast<int32_t*>(queue.ListElement(&values, 2)) = 9;
    EXPECT_EQ(*static_cast<int32_t*>(queue.ListElement(&values, 0)), 2);

    RingBuffer<int32_t> copy;
    queue.Assign(&copy, &values);
    EXPECT_EQ(std::vector<int32_t>(copy.begin(), copy.end()), (std::vector<int32_t>{2, 3, 9}));
}

TEST(TypeOpsTest, ReferencesAcceptOnlyInstancesOfTheReferencedType) {
    const TypeInfo& refType = TypeOf<Ref<Prey>>();
    Ref<Prey> ref;
    Rock rock;
    {
        Hare hare;
        refType.SetReference(&ref, &hare);
        EXPECT_EQ(ref.Get(), &hare);
        EXPECT_EQ(refType.GetReference(&ref), &hare);

        // A refused assignment must leave the old target in place, which the next check confirms.
        EXPECT_THROW(refType.SetReference(&ref, &rock), InvalidCastException);
        EXPECT_EQ(ref.Get(), &hare);
    }
    // The hare was destroyed at the end of the inner scope while still referenced, so the
    // reference must read as null, not as a stale address.
    EXPECT_EQ(refType.GetReference(&ref), nullptr);

    Prey prey;
    refType.SetReference(&ref, &prey);
    refType.SetReference(&ref, nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(TypeOpsTest, AssignCopiesValuesAndIsRefusedForObjects) {
    std::string text = "before";
    const std::string source = "after";
    TypeOf<std::string>().Assign(&text, &source);
    EXPECT_EQ(text, "after");

    Rgba colour;
    const Rgba red = Rgba::Red();
    TypeOf<Rgba>().Assign(&colour, &red);
    EXPECT_EQ(colour, red);

    Rock first;
    Rock second;
    // Objects can't be copied through Assign, even between two of the same type. In the same way,
    // enum access on a plain integer throws and doesn't reinterpret its bytes.
    EXPECT_THROW(TypeOf<Rock>().Assign(&first, &second), InvalidOperationException);
    int32_t number = 0;
    EXPECT_THROW((void)TypeOf<int32_t>().GetEnumValue(&number), InvalidOperationException);
}

TEST(TypeOpsTest, LoadAndSaveHooksAreFoundAndCalled) {
    const TypeInfo& loaded = TypeOf<Loaded>();
    EXPECT_TRUE(loaded.HasAfterLoad());
    EXPECT_FALSE(loaded.HasBeforeSave());
    Loaded value;
    loaded.AfterLoad(&value);
    // Loaded has no before-save hook, so this call must do nothing, and the count stays at the 1
    // left by AfterLoad.
    loaded.BeforeSave(&value);
    EXPECT_EQ(value.loads, 1);

    const TypeInfo& saved = TypeOf<Saved>();
    EXPECT_FALSE(saved.HasAfterLoad());
    EXPECT_TRUE(saved.HasBeforeSave());
    std::unique_ptr<Object> object = saved.Create();
    saved.BeforeSave(object.get());
    // The downcast is valid because the object was created from the TypeInfo of Saved.
    EXPECT_EQ(static_cast<Saved&>(*object).saves, 1);

    EXPECT_FALSE(TypeOf<Rock>().HasAfterLoad());
    EXPECT_FALSE(TypeOf<Vec3>().HasAfterLoad());
}

}  // namespace
}  // namespace Platform
