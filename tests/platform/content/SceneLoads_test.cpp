/*
 * Loads three scenes in turn and checks which objects live on, which lifecycle events fire in what
 * order, and which component a search finds first. The steps build on one another: the object
 * marked in the first scene is looked up again after the third load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/content/ContentTest.h"

using Platform::Content;
using Platform::SceneManager;

namespace ContentTests {
namespace {

using SceneLoadTest = ContentTest;

size_t LoadedScenes() {
    size_t count = 0;
    for (size_t i = 0; i < SceneManager::SceneCount(); ++i) {
        count += SceneManager::SceneAt(i).IsLoaded() ? 1 : 0;
    }
    return count;
}

TEST_F(SceneLoadTest, LoadReplacesThePreviousSceneButSurvivorsStay) {
    Write("scenes/First", R"({"objects": [
      {"name": "Keeper", "components": [{"type": "Recorder"}]},
      {"name": "Dropped", "components": [{"type": "Recorder"}]}]})");
    // Off is skipped for being inactive, OffChild too; Deep comes before Late in hierarchy order.
    Write("scenes/Second", R"({"objects": [
      {"name": "Off", "active": false, "components": [{"type": "Recorder"}]},
      {"name": "Parent", "children": [
         {"name": "OffChild", "active": false, "components": [{"type": "Recorder"}]},
         {"name": "Deep", "components": [{"type": "Kitchen"}, {"type": "Recorder"}]}]},
      {"name": "Late", "components": [{"type": "Recorder"}]}]})");
    Write("scenes/Third", R"({"objects": [
      {"name": "Sleeping", "active": false, "components": [{"type": "Recorder"}]}]})");

    Content::LoadScene("scenes/First");
    const Ref<SceneObject> keeper = &Get("Keeper");
    const Ref<SceneObject> dropped = &Get("Dropped");
    // The mark has to be set before the next load, which destroys the unmarked Dropped.
    SceneManager::MarkToSurviveLoads(*keeper);
    // Empties the log of the first scene's start-up events, which would otherwise lead the list
    // compared below.
    TakeEvents();

    Platform::Scene& second = Content::LoadScene("scenes/Second");
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetComponent<Recorder>()->IsActiveAndEnabled());
    EXPECT_EQ(&SceneManager::ActiveScene(), &second);
    EXPECT_EQ(LoadedScenes(), 2U) << "the new scene and the one of survivors";
    // Keeper is absent here: surviving a load neither disables nor wakes it again.
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"Dropped.OnDisable", "Dropped.OnDestroy", "Deep.Awake",
                                        "Deep.OnEnable", "Late.Awake", "Late.OnEnable"}));

    // Keeper has an active Recorder too, yet the search reaches the newly loaded scene before the
    // survivors.
    auto* first = SceneManager::FindFirstComponent<Recorder>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().Name(), "Deep");
    EXPECT_EQ(SceneManager::FindFirstComponent(Platform::TypeOf<Recorder>()), first);

    Content::LoadScene("scenes/Third");
    // Third holds just an inactive Recorder, which the search passes over, so it falls through to
    // Keeper.
    first = SceneManager::FindFirstComponent<Recorder>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetSceneObject(), keeper.Get());
    EXPECT_EQ(SceneManager::FindFirstComponent<Kitchen>(), nullptr);
}

}  // namespace
}  // namespace ContentTests
