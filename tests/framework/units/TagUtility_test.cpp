/*
 * Checks the tag question asked of a whole scene object instead of its TagComponent. If the
 * component is there, it gives the answer; if it or the object itself is missing, the answer is
 * false with a warning. The later tests ask again after components or objects have been destroyed
 * and created, so an outdated answer would show.
 */
#include "framework/units/TagUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/units/TagComponent.h"
#include "platform/scene/Destroy.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using VORKEngine::TagComponent;
using VORKEngine::Utils::TagUtility;
using Tag = TagComponent::Tag;

const std::vector<std::string> kNoTagComponent{"Объект не содержит TagComponent"};

class TagUtilityTest : public UnitsWorld {
protected:
    static SceneObject& LoadTagged(const std::string& name, const std::string& tags) {
        return LoadObject(
            Object(name, Component("VORKEngine.TagComponent", R"({"tags": )" + tags + "}")));
    }
};

TEST_F(TagUtilityTest, TheObjectsTagComponentAnswers) {
    const SceneObject& ram = LoadTagged("Ram", R"(["Ram", "Pool"])");
    EXPECT_TRUE(TagUtility::IsObjectHasTag(&ram, Tag::Ram));
    EXPECT_TRUE(TagUtility::IsObjectHasTag(&ram, Tag::Ram | Tag::Pool));
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&ram, Tag::Rammer));
}

TEST_F(TagUtilityTest, AnObjectWithoutTagsWarnsEveryTime) {
    const SceneObject& rock = SceneObject::Create("Rock");
    // A TagComponent contains Nothing whatever its tags are, so false here can only come from the
    // component being absent.
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&rock, Tag::Nothing));
    EXPECT_EQ(TakeWarnings(), kNoTagComponent);
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&rock, Tag::Nothing));
    // The list must again hold exactly one message, so the second question warned as well.
    EXPECT_EQ(TakeWarnings(), kNoTagComponent);
    EXPECT_FALSE(TagUtility::IsObjectHasTag(nullptr, Tag::Nothing));
    EXPECT_EQ(TakeWarnings(), kNoTagComponent);
}

TEST_F(TagUtilityTest, ARepeatedQuestionSeesTheObjectAsItIsNow) {
    SceneObject& castle = LoadTagged("Castle", R"(["Castle"])");
    EXPECT_TRUE(TagUtility::IsObjectHasTag(&castle, Tag::Castle));

    Platform::Destroy(*castle.GetComponent<TagComponent>());
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&castle, Tag::Castle));
    EXPECT_EQ(TakeWarnings(), kNoTagComponent);

    // The new component has no authored tags: it contains Nothing but no longer Castle.
    castle.AddComponent<TagComponent>();
    EXPECT_TRUE(TagUtility::IsObjectHasTag(&castle, Tag::Nothing));
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&castle, Tag::Castle));
}

TEST_F(TagUtilityTest, AnObjectMadeAfterTheLastOneWasDestroyedIsAskedAnew) {
    SceneObject& rammer = SceneObject::Create("Rammer");
    rammer.AddComponent<TagComponent>();
    EXPECT_TRUE(TagUtility::IsObjectHasTag(&rammer, Tag::Nothing));
    Platform::Destroy(rammer);
    // Usually made in the memory the destroyed object had.
    const SceneObject& rock = SceneObject::Create("Rock");
    // The destroyed object answered true to this same question. An answer remembered by address
    // alone could return that here and give no warning.
    EXPECT_FALSE(TagUtility::IsObjectHasTag(&rock, Tag::Nothing));
    EXPECT_EQ(TakeWarnings(), kNoTagComponent);
}

}  // namespace
}  // namespace UnitsTests
