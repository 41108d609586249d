/*
 * Asks for the identifier of an object, either directly or through one of its components, and
 * checks what is returned when there is none. The other tests change the object between two
 * questions, since the answer must follow its present components and not an earlier reply.
 */
#include "framework/units/ObjectIDExstentions.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/units/ObjectID.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Transform.h"
#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using Platform::SceneObject;
using VORKEngine::ObjectID;
using VORKEngine::Extensions::ObjectIDExstentions;

class ObjectIDExstentionsTest : public UnitsWorld {
protected:
    // A root object carrying an ObjectID with this id, and a probe component to ask through.
    static SceneObject& LoadWithID(const std::string& name, int32_t id) {
        // For id 12 the ObjectID fields become {"id": 12}. The second component is there only to
        // be asked through.
        return LoadObject(
            Object(name, Component("VORKEngine.ObjectID", R"({"id": )" + std::to_string(id) + "}") +
                             "," + Component("VORKEngine.ArmorComponent")));
    }
};

TEST_F(ObjectIDExstentionsTest, NoIdentifierReadsMinusOneForAnObjectAndZeroForAComponent) {
    const SceneObject& rogue = LoadWithID("Rogue", 12);
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), 12);
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(rogue.ComponentAt(2)), 12);

    const SceneObject& rock = SceneObject::Create("Rock");
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rock), -1);
    // Same object, different answer: asked through a component, a missing identifier reads 0,
    // which cannot be told from an ObjectID whose id is 0.
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(rock.GetTransform()), 0);
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(nullptr), -1);
}

TEST_F(ObjectIDExstentionsTest, ARepeatedQuestionSeesTheObjectAsItIsNow) {
    SceneObject& rogue = LoadWithID("Rogue", 12);
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), 12);
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), 12);

    // The question was asked twice before this, so an answer kept from then would still say 12.
    Platform::Destroy(*rogue.GetComponent<ObjectID>());
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), -1);

    // A newly added ObjectID has id 0, which differs from the -1 read just before and so shows
    // that the new component was found.
    rogue.AddComponent<ObjectID>();
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), 0);
}

TEST_F(ObjectIDExstentionsTest, AnObjectMadeAfterTheLastOneWasDestroyedIsAskedAnew) {
    SceneObject& rogue = SceneObject::Create("Rogue");
    rogue.AddComponent<ObjectID>();
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rogue), 0);
    Platform::Destroy(rogue);
    // Usually made in the memory the destroyed object had.
    const SceneObject& rock = SceneObject::Create("Rock");
    // An answer remembered by address alone could return the 0 of the destroyed object here.
    EXPECT_EQ(ObjectIDExstentions::GetObjectID(&rock), -1);
}

}  // namespace
}  // namespace UnitsTests
