/*
 * Checks what the content writer produces. One test builds a small scene in code, writes it to
 * JSON, loads that text in place of the scene and compares the result with the values set at the
 * start; the other writes a single object tree with a reference leading out of it. Everything
 * carries the kinds of field to compare, and Stamped, nested in it, counts the notification sent
 * before saving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/ContentWriter.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/World.h"

using Platform::Ref;
using Platform::SceneObject;

namespace {

enum class Mood { Calm, Angry };
enum class Marks { None = 0, Red = 1, Blue = 2 };
VORK_REFLECT_ENUM(Mood)
VORK_REFLECT_ENUM(Marks)

void DescribeEnum(Platform::EnumBuilder<Mood>& e) {
    e.Name("WriterTests.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
}
void DescribeEnum(Platform::EnumBuilder<Marks>& e) {
    e.Name("WriterTests.Marks")
        .Flags()
        .Value("None", Marks::None)
        .Value("Red", Marks::Red)
        .Value("Blue", Marks::Blue);
}

// Counts the notifications it hears; the count itself is not authored.
struct Stamped {
    VORK_REFLECT_STRUCT(Stamped)
    std::string label;
    // Left out of Describe, so it is not written: after the round trip the loaded stamp has 0
    // although the written one had 1.
    int savedTimes = 0;
    void OnBeforeSerialize() { ++savedTimes; }
};

void Stamped::Describe(Platform::TypeBuilder<Stamped>& t) {
    t.Name("WriterTests.Stamped").Serializable().Field<&Stamped::label>("label");
}

class Everything : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Everything, ::Platform::SceneComponent)
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    char letter = 'a';
    std::string text;
    Mood mood = Mood::Calm;
    Marks marks = Marks::None;
    Platform::Vec3 offset;
    Platform::Quat turn;
    Platform::Rgba tint;
    Stamped stamp;
    std::vector<int32_t> numbers;
    Ref<SceneObject> sibling;
    Ref<Platform::Transform> childTransform;
    Ref<Everything> self;
};

void Everything::Describe(Platform::TypeBuilder<Everything>& t) {
    t.Name("WriterTests.Everything")
        .Field<&Everything::flag>("flag")
        .Field<&Everything::count>("count")
        .Field<&Everything::big>("big")
        .Field<&Everything::ratio>("ratio")
        .Field<&Everything::precise>("precise")
        .Field<&Everything::letter>("letter")
        .Field<&Everything::text>("text")
        .Field<&Everything::mood>("mood")
        .Field<&Everything::marks>("marks")
        .Field<&Everything::offset>("offset")
        .Field<&Everything::turn>("turn")
        .Field<&Everything::tint>("tint")
        .Field<&Everything::stamp>("stamp")
        .Field<&Everything::numbers>("numbers")
        .Field<&Everything::sibling>("sibling")
        .Field<&Everything::childTransform>("childTransform")
        .Field<&Everything::self>("self");
}

using WriterTest = Tests::WorldTest;

TEST_F(WriterTest, WrittenSceneLoadsBackToTheSameValuesAndHearsBeforeSave) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child");
    child.GetTransform().SetParent(&root.GetTransform());
    child.GetTransform().LocalPosition({1, 2, 3});
    child.Layer(5);
    child.SetActive(false);
    SceneObject& other = SceneObject::Create("Other");
    Everything& e = root.AddComponent<Everything>();
    e.flag = true;
    e.count = -7;
    // 2^40 does not fit in 32 bits: cut to an int32_t on the way, it would come back as 0.
    e.big = 1LL << 40;
    e.ratio = 0.25F;
    // One third has no finite binary form, and the comparison below is exact, so the text must
    // carry enough digits to give back the same double.
    e.precise = 1.0 / 3.0;
    e.letter = 'z';
    e.text = "hello";
    e.mood = Mood::Angry;
    // Red and Blue together, 1 + 2 = 3, a value without a name of its own.
    e.marks = static_cast<Marks>(3);
    e.offset = {4, 5, 6};
    e.turn = Platform::Quat::Euler(10, 20, 30);
    e.tint = {0.1F, 0.2F, 0.3F, 0.4F};
    e.stamp.label = "stamp";
    e.numbers = {1, 2, 3};
    e.sibling = &other;
    e.childTransform = &child.GetTransform();
    e.self = &e;
    e.Enabled(false);

    const Platform::Json json = Platform::WriteScene(Platform::SceneManager::ActiveScene());
    EXPECT_EQ(e.stamp.savedTimes, 1);
    // Loading replaces the scene, and e with it.
    const Platform::Quat turn = e.turn;
    const Platform::Rgba tint = e.tint;

    Platform::Content::LoadSceneFromText(json.dump(2), "written");
    // Root was created first and Child was moved under it, so the roots are Root at 0 and Other at
    // 1.
    auto* loaded = Platform::SceneManager::ActiveScene().RootAt(0).GetComponent<Everything>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->Enabled());
    EXPECT_TRUE(loaded->flag);
    EXPECT_EQ(loaded->count, -7);
    EXPECT_EQ(loaded->big, 1LL << 40);
    EXPECT_EQ(loaded->ratio, 0.25F);
    EXPECT_EQ(loaded->precise, 1.0 / 3.0);
    EXPECT_EQ(loaded->letter, 'z');
    EXPECT_EQ(loaded->text, "hello");
    EXPECT_EQ(loaded->mood, Mood::Angry);
    EXPECT_EQ(loaded->marks, static_cast<Marks>(3));
    EXPECT_EQ(loaded->offset, (Platform::Vec3{4, 5, 6}));
    EXPECT_EQ(loaded->turn, turn);
    EXPECT_EQ(loaded->tint, tint);
    EXPECT_EQ(loaded->stamp.label, "stamp");
    EXPECT_EQ(loaded->stamp.savedTimes, 0);
    EXPECT_EQ(loaded->numbers, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_TRUE(loaded->sibling);
    EXPECT_EQ(loaded->sibling->Name(), "Other");
    ASSERT_TRUE(loaded->childTransform);
    const SceneObject& loadedChild = loaded->childTransform->GetSceneObject();
    EXPECT_EQ(loadedChild.Name(), "Child");
    EXPECT_EQ(loadedChild.Layer(), 5);
    EXPECT_FALSE(loadedChild.ActiveSelf());
    EXPECT_EQ(loadedChild.GetTransform().LocalPosition(), (Platform::Vec3{1, 2, 3}));
    // A reference to itself must lead to the new component, not to the one that was written.
    EXPECT_EQ(loaded->self.Get(), loaded);
}

TEST_F(WriterTest, ReferenceOutsideTheTreeIsWrittenAsNullWithAWarning) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& outside = SceneObject::Create("Outside");
    // Outside is a second root and no descendant of root, so the written tree has nothing the
    // reference could name. The component's other references are empty and give no warning, which
    // is why the count below is exactly 1.
    root.AddComponent<Everything>().sibling = &outside;
    const Platform::Json json = Platform::WriteObjectTree(root);
    // The JSON of a tree is the object itself, with no "objects" list around it as a scene has.
    EXPECT_TRUE(json["components"][0]["fields"]["sibling"].is_null());
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

}  // namespace
