/*
 * Loads a scene from JSON text that names its components by registered type name, then checks that
 * the loaded object carries them with the field values written there. Registration runs first, the
 * load builds one root object, and the checks read that object back through typed component
 * lookups.
 */
#include "framework/behaviour/RegisterBehaviourTypes.h"

#include <gtest/gtest.h>

#include "framework/behaviour/AggregateStateMachine.h"
#include "framework/behaviour/OrderMachine.h"
#include "framework/behaviour/StateMachine.h"
#include "framework/behaviour/StateMachineAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

namespace {

using RegisterBehaviourTypesTest = Tests::WorldTest;

TEST_F(RegisterBehaviourTypesTest, ContentNamesTheComponentsAndSetsTheirAuthoredValues) {
    // Types have to be registered before the load, because the text refers to them by name
    // strings.
    VORKEngine::RegisterBehaviourTypes();
    (void)Platform::TypeOf<Platform::Animator>();

    Platform::Scene& scene =
        Platform::Content::LoadSceneFromText(R"({"objects": [{"name": "Unit", "components": [
        {"type": "VORKEngine.StateSystem.StateMachine", "id": "machine"},
        {"type": "Platform.Animator", "id": "animator"},
        {"type": "VORKEngine.StateSystem.StateMachineAnimator",
         "fields": {"stateMachine": {"ref": "machine"}, "animator": {"ref": "animator"},
                    "noTransition": true}},
        {"type": "VORKEngine.OrderSystem.OrderMachine",
         "fields": {"isSkipNoListenersOrder": true}},
        {"type": "VORKEngine.StateSystem.AggregateStateMachine"}]}]})",
                                             "scenes/Behaviour");

    ASSERT_EQ(scene.RootCount(), 1U);
    const Platform::SceneObject& unit = scene.RootAt(0);
    const auto* mirror = unit.GetComponent<VORKEngine::StateSystem::StateMachineAnimator>();
    ASSERT_NE(mirror, nullptr);
    // Holds once both references resolve: the ids "machine" and "animator" in the text have become
    // pointers to the sibling components on the same object.
    EXPECT_TRUE(mirror->IsCorrected());
    EXPECT_TRUE(mirror->noTransition);
    EXPECT_TRUE(unit.GetComponent<VORKEngine::OrderSystem::OrderMachine>()->isSkipNoListenersOrder);
    EXPECT_NE(unit.GetComponent<VORKEngine::StateSystem::AggregateStateMachine>(), nullptr);
}

}  // namespace
