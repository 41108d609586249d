/*
 * Checks that GetSerializableType gives the runtime type of an object seen through a base
 * reference, and the own type of a plain value.
 */
#include "framework/core/ObjectExtension.h"

#include <gtest/gtest.h>

#include "framework/core/VORKObject.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/World.h"

using Platform::TypeOf;
using VORKEngine::ObjectExtension;

namespace Tests::Core {
namespace {

class ObjectExtensionTest : public Tests::WorldTest {};

TEST_F(ObjectExtensionTest, AnObjectGivesItsRuntimeTypeAndAPlainValueItsOwn) {
    // Held as its base on purpose: going by the static type would give SceneComponent.
    const Platform::SceneComponent& component =
        Platform::SceneObject::Create("Unit").AddComponent<VORKEngine::VORKObject>();
    EXPECT_EQ(ObjectExtension::GetSerializableType(component), TypeOf<VORKEngine::VORKObject>());
    EXPECT_EQ(ObjectExtension::GetSerializableType(Platform::Vec3()), TypeOf<Platform::Vec3>());
}

}  // namespace
}  // namespace Tests::Core
