/*
 * Checks that the attribute keeps one key and value name pair for each nesting level, outermost
 * first, and answers its short accessors from the first pair.
 */
#include "framework/containers/KeyValueNamesAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"

using VORKEngine::KeyValueNames;
using VORKEngine::KeyValueNamesAttribute;

namespace {

TEST(KeyValueNamesAttribute, HoldsOneRecordPerLevelAndShowsTheOuterOne) {
    const KeyValueNamesAttribute stats("Stat name", "Data");
    ASSERT_EQ(stats.keyValueNamesArray.size(), 1U);
    EXPECT_EQ(stats.keyName(), "Stat name");
    EXPECT_EQ(stats.valueName(), "Data");

    // Four names make two records: Object and Listeners for the outer level, Message and Actions
    // for the inner one.
    const KeyValueNamesAttribute reactions("Object", "Listeners", "Message", "Actions");
    ASSERT_EQ(reactions.keyValueNamesArray.size(), 2U);
    EXPECT_EQ(reactions.keyValueNames().keyName, "Object");
    EXPECT_EQ(reactions.keyValueNamesArray[1].keyName, "Message");
    EXPECT_EQ(reactions.keyValueNamesArray[1].valueName, "Actions");

    std::vector<KeyValueNames> records = {{"Key", "Value"}};
    const KeyValueNamesAttribute copied(records);
    // The attribute owns its records, so later changes to the caller's vector do not reach it.
    records[0].keyName = "changed";
    EXPECT_EQ(copied.keyName(), "Key");

    const KeyValueNamesAttribute empty(std::vector<KeyValueNames>{});
    EXPECT_THROW((void)empty.keyName(), Platform::ArgumentOutOfRangeException);
}

}  // namespace
