/*
 * Runs ObjectExplorerTest::Test and compares the whole log with the expected keys, so a missing,
 * extra or reordered line fails the test.
 */
#include "framework/diagnostics/ObjectExplorerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"

namespace {

class ObjectExplorerTestTest : public Tests::WorldTest {};

TEST_F(ObjectExplorerTestTest, LogsEveryLeafKeyOfItsFixtureOnALineOfItsOwn) {
    VORKEditor::ObjectExplorerTest::Test();
    // A key is the dotted field path followed by the short type name: x inside vector3 inside
    // test2 becomes test2.vector3.x.Single.
    const std::vector<std::string> expected = {
        "a.Int32",
        "b.Single",
        "text.String",
        "test2.amogus.Int32",
        "test2.type.assemblyQualifiedName.String",
        "test2.text.String",
        "test2.vector3.x.Single",
        "test2.vector3.y.Single",
        "test2.vector3.z.Single",
        "vector3.x.Single",
        "vector3.y.Single",
        "vector3.z.Single",
        "color.r.Single",
        "color.g.Single",
        "color.b.Single",
        "color.a.Single",
        "doublex.Double",
    };
    EXPECT_EQ(log.Messages(), expected);
}

}  // namespace
