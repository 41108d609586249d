/*
 * Checks that ToString adds the file part only while FileName is set, leaving a trailing space
 * otherwise.
 */
#include "framework/containers/StackItem.h"

#include <gtest/gtest.h>

namespace {

TEST(StackItem, PrintsTheCallAndTheFileWhenThereIsOne) {
    VORKEngine::StackItem item{"Game", "A", "B", "int x", "F", 12};
    EXPECT_EQ(item.ToString(), "A.B(int x) F (12)");
    item.FileName.clear();
    EXPECT_EQ(item.ToString(), "A.B(int x) ");
}

}  // namespace
