/*
 * Runs a table of authored tag lists against ContainTag, which is true only when the component has
 * all the flags asked for.
 */
#include "framework/units/TagComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/units/UnitsWorld.h"

namespace UnitsTests {
namespace {

using VORKEngine::TagComponent;
using Tag = TagComponent::Tag;

using TagComponentTest = UnitsWorld;

TEST_F(TagComponentTest, EveryFlagOfTheTagMustBeSet) {
    struct Case {
        const char* tags;
        Tag tag;
        bool contained;
    };
    // Ram alone fails for Ram | Rammer because one flag is missing. Nothing asks for no flags, so
    // even an empty list contains it.
    const Case cases[] = {
        {R"(["Ram"])", Tag::Ram, true},
        {R"(["Ram"])", Tag::Ram | Tag::Rammer, false},
        {R"(["Ram", "Rammer", "Pool"])", Tag::Ram | Tag::Rammer, true},
        {R"(["Rogue"])", Tag::Helicopter, false},
        {R"(["Bomberman"])", Tag::Nothing, true},
        {"[]", Tag::Nothing, true},
        {"[]", Tag::Castle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tags) + " contains " + std::to_string(static_cast<int>(c.tag)));
        // Each load replaces the previous scene, so this pointer is used only within its own pass.
        const auto* tags =
            LoadObject(Object("Unit", Component("VORKEngine.TagComponent",
                                                std::string(R"({"tags": )") + c.tags + "}")))
                .GetComponent<TagComponent>();
        ASSERT_NE(tags, nullptr);
        EXPECT_EQ(tags->ContainTag(c.tag), c.contained);
    }
}

}  // namespace
}  // namespace UnitsTests
