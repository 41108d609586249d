/*
 * Exercises ScSingleton, which hands out one scene component per type. An instance found earlier
 * is reused while it exists; otherwise the scenes are searched for one on an active object, and if
 * there is none a new object is created in the persistent scene. The tests tell these cases apart
 * by the address returned, the object's name and the root counts of the active and persistent
 * scenes. Manager is the plain component, while SelfSeeker calls Instance from Awake, during its
 * own creation.
 */
#include "framework/core/ScSingleton.h"

#include <gtest/gtest.h>

#include "platform/content/Content.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/RunState.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::SceneManager;
using Platform::SceneObject;
using VORKEngine::Singletons::ScSingleton;

namespace Tests::Singletons {

class Manager : public ScSingleton<Manager> {
public:
    VORK_REFLECT_OBJECT(Manager, ::Platform::SceneComponent)
};

void Manager::Describe(Platform::TypeBuilder<Manager>& t) {
    t.Name("Tests.Singletons.Manager");
}

// Asks for its own instance from its creation hook, as the debug overlay does.
class SelfSeeker : public ScSingleton<SelfSeeker> {
public:
    VORK_REFLECT_OBJECT(SelfSeeker, ::Platform::SceneComponent)
    SelfSeeker* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = &Instance(); }
};

void SelfSeeker::Describe(Platform::TypeBuilder<SelfSeeker>& t) {
    t.Name("Tests.Singletons.SelfSeeker");
}

namespace {

size_t ObjectsIn(const Platform::Scene& scene) {
    return scene.RootCount();
}

class ScSingletonTest : public Tests::WorldTest {
protected:
    static void LoadEmptyScene() {
        Platform::Content::LoadSceneFromText(R"({"objects": []})", "Empty");
    }
};

TEST_F(ScSingletonTest, WithNothingInTheScenesOneSurvivingObjectIsCreated) {
    Manager& manager = Manager::Instance();
    EXPECT_EQ(manager.GetSceneObject().Name(), "Tests.Singletons.Manager (ScSingleton)");
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(ObjectsIn(SceneManager::PersistentScene()), 1U);
    // The new object goes to the persistent scene and not to the active one, which is what lets it
    // outlive the scene load below.
    EXPECT_EQ(ObjectsIn(SceneManager::ActiveScene()), 0U);

    LoadEmptyScene();
    Frame();
    ASSERT_TRUE(manager.IsAlive());
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(ObjectsIn(SceneManager::PersistentScene()), 1U);
}

TEST_F(ScSingletonTest, OfTwoInTheSceneTheFirstFoundIsKeptAndNeitherDies) {
    Manager& first = SceneObject::Create("First").AddComponent<Manager>();
    Manager& second = SceneObject::Create("Second").AddComponent<Manager>();
    EXPECT_EQ(&Manager::Instance(), &first);
    // Once found it is kept while it exists, even where a new search would skip it.
    first.GetSceneObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(&Manager::Instance(), &first);
    EXPECT_TRUE(second.IsAlive());
    // Zero shows that a component found in a scene stays there and is not moved to the persistent
    // scene.
    EXPECT_EQ(ObjectsIn(SceneManager::PersistentScene()), 0U);
}

TEST_F(ScSingletonTest, AComponentOnAnInactiveObjectIsNotFound) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    Manager& inactive = hidden.AddComponent<Manager>();
    EXPECT_NE(&Manager::Instance(), &inactive);
    EXPECT_EQ(ObjectsIn(SceneManager::PersistentScene()), 1U);
}

TEST_F(ScSingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    Manager& found = SceneObject::Create("Found").AddComponent<Manager>();
    Manager& spare = SceneObject::Create("Spare").AddComponent<Manager>();
    ASSERT_EQ(&Manager::Instance(), &found);
    Platform::Destroy(found.GetSceneObject());
    // No frame runs between Destroy and this call, so a destroyed instance must stop counting at
    // once.
    EXPECT_EQ(&Manager::Instance(), &spare);
    // This destroys the component and not its object. With no Manager left, the next call has to
    // create one.
    Platform::Destroy(spare);
    Manager& created = Manager::Instance();
    EXPECT_EQ(created.GetSceneObject().Name(), "Tests.Singletons.Manager (ScSingleton)");
}

TEST_F(ScSingletonTest, AfterItsSceneIsUnloadedAFoundInstanceIsSearchedForAgain) {
    Manager& placed = SceneObject::Create("Placed").AddComponent<Manager>();
    ASSERT_EQ(&Manager::Instance(), &placed);
    LoadEmptyScene();
    Frame();
    Manager& replacement = Manager::Instance();
    EXPECT_NE(replacement.GetSceneObject().Name(), "Placed");
    EXPECT_TRUE(replacement.GetSceneObject().GetScene()->IsPersistent());
}

TEST_F(ScSingletonTest, TheCreationHookAskingForItsOwnInstanceGetsTheNewComponent) {
    SelfSeeker& seeker = SelfSeeker::Instance();
    // Awake runs while the outer Instance call is still creating the component. If the nested call
    // did not get that same component it would need a second object, and the persistent count
    // below would exceed one.
    EXPECT_EQ(seeker.seenInAwake, &seeker);
    EXPECT_EQ(&SelfSeeker::Instance(), &seeker);
    EXPECT_EQ(ObjectsIn(SceneManager::PersistentScene()), 1U);
}

TEST_F(ScSingletonTest, APlatformResetLeavesNoInstanceBehind) {
    Manager& before = Manager::Instance();
    // The rename marks the old object. The name is compared after the reset because an address
    // could be reused by the new instance.
    before.GetSceneObject().Name("Before reset");
    Platform::RunState::Reset();
    Manager& after = Manager::Instance();
    EXPECT_EQ(after.GetSceneObject().Name(), "Tests.Singletons.Manager (ScSingleton)");
}

}  // namespace
}  // namespace Tests::Singletons
