/*
 * Exercises a sparse list that returns a fixed nil element for positions never written and reports
 * a Count one above the highest position written. The tests write through Set and read back
 * through the indexer, while the helpers Indexes and Values collect positions and elements in
 * storage order. Slots puts such a list on a scene component, so the last test can check that
 * loading from text and cloning keep the elements and the Count that follows from them.
 */
#include "framework/containers/DynamicList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/Instantiate.h"
#include "platform/core/Errors.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VORKEngine::Utils::DynamicList;

namespace DynamicListTests {

class Slots : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Slots, ::Platform::SceneComponent)
    DynamicList<int32_t> slots;
};

// The type name and field name given here are the ones the scene text below uses, so the two have
// to change together.
void Slots::Describe(Platform::TypeBuilder<Slots>& t) {
    t.Name("DynamicListTests.Slots").Field<&Slots::slots>("slots");
}

template <class T>
std::vector<int32_t> Indexes(const DynamicList<T>& list) {
    std::vector<int32_t> indexes;
    for (int32_t index : list.Indexes()) {
        indexes.push_back(index);
    }
    return indexes;
}

template <class T>
std::vector<T> Values(const DynamicList<T>& list) {
    std::vector<T> values;
    for (const T& value : list.Values()) {
        values.push_back(value);
    }
    return values;
}

// A write at 9 gives Count 10 although one element is stored. Reads outside the written positions
// return nil, and that includes -1 and 1000, which lie outside the Count; they neither throw nor
// grow the list.
TEST(DynamicList, UnsetPositionsReadNilAndCountFollowsTheHighestWrite) {
    DynamicList<int32_t> list(0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[0], 0);

    list.Set(9, 7);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list[9], 7);
    for (int32_t index : {-1, 0, 3, 8, 10, 1000}) {
        EXPECT_EQ(list[index], 0) << index;
    }

    list.Set(3, 4);
    // Writing position 9 again replaces its element but keeps its place in the order, so 9 still
    // comes before 3.
    list.Set(9, 8);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list[9], 8);
    // Positions in the order first written, each beside its element.
    EXPECT_THAT(Indexes(list), ElementsAre(9, 3));
    EXPECT_THAT(Values(list), ElementsAre(8, 4));
}

// Nil cannot be used to erase. Setting it on an empty position leaves Count at 0, and setting it
// over "rogue" leaves "rogue" there.
TEST(DynamicList, WritingNilStoresNothingAndKeepsAnEarlierElement) {
    DynamicList<std::string> list("none");
    EXPECT_EQ(list[2], "none");

    list.Set(5, "none");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THAT(Indexes(list), IsEmpty());

    list.Set(2, "rogue");
    list.Set(2, "none");
    EXPECT_EQ(list[2], "rogue");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THAT(Values(list), ElementsAre("rogue"));
}

// Count follows the highest position, here 1, so it stays 2 while two negative positions are
// stored and listed beside it.
TEST(DynamicList, ANegativePositionIsStoredWithoutRaisingCount) {
    DynamicList<int32_t> list(0);
    list.Set(1, 5);
    list.Set(-1, 3);
    list.Set(std::numeric_limits<int32_t>::min(), 4);
    EXPECT_EQ(list[-1], 3);
    EXPECT_EQ(list[std::numeric_limits<int32_t>::min()], 4);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THAT(Indexes(list), ElementsAre(1, -1, std::numeric_limits<int32_t>::min()));
}

// Count is an int32 one above the highest position. Position 2147483646 gives 2147483647, which
// still fits; position 2147483647 would need 2147483648, which does not.
TEST(DynamicList, OnlyThePositionWhoseCountWouldOverflowIsRefused) {
    const int32_t highest = std::numeric_limits<int32_t>::max() - 1;
    DynamicList<int32_t> list(0);
    list.Set(1, 5);
    try {
        list.Set(highest + 1, 3);
        ADD_FAILURE() << "2147483647 was accepted";
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "DynamicList position 2147483647 leaves no Count one above it");
    }
    // The refused write must leave both Count and the stored positions as they were.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THAT(Indexes(list), ElementsAre(1));

    list.Set(highest, 3);
    EXPECT_EQ(list.Count(), highest + 1);
}

class DynamicListContent : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Has to happen before the scene text is loaded, since the text refers to the component by
        // its type name.
        Platform::TypeRegistry::Instance().RegisterTypes<Slots>();
    }
};

TEST_F(DynamicListContent, LoadedAndClonedListsKeepTheirElementsAndCountThem) {
    EXPECT_EQ(Platform::TypeOf<DynamicList<int32_t>>().QualifiedName(),
              "VORKEngine.Utils.DynamicList<System.Int32>");
    Platform::Content::LoadSceneFromText(R"({"objects": [{
        "name": "Holder",
        "components": [{"type": "DynamicListTests.Slots", "fields": {"slots": {
            "nil": -1, "elems": {"pairs": [{"Key": 4, "Value": 40}, {"Key": 1, "Value": 10}]}
        }}}]
    }]})",
                                         "slots");
    Platform::SceneObject& holder = Platform::SceneManager::ActiveScene().RootAt(0);
    Platform::SceneObject& clone = Platform::Instantiate(holder);

    // The text gives no count, so 5 has to come from the highest loaded position, 4 + 1. Position
    // 2 is unset and reads the authored nil, -1, and the order 4, 1 is that of the text.
    for (const Platform::SceneObject* object : {&holder, &clone}) {
        const DynamicList<int32_t>& list = object->GetComponent<Slots>()->slots;
        EXPECT_EQ(list.Count(), 5) << object->Name();
        EXPECT_EQ(list[4], 40) << object->Name();
        EXPECT_EQ(list[2], -1) << object->Name();
        EXPECT_THAT(Indexes(list), ElementsAre(4, 1)) << object->Name();
    }
}

}  // namespace DynamicListTests
