/*
 * Checks that IsNull holds for the shared nullMessage alone, so that a separate NullMessgae counts
 * as an ordinary message.
 */
#include "framework/core/Message.h"

#include <gtest/gtest.h>

using VORKEngine::MessageSystem::Message;
using VORKEngine::MessageSystem::NullMessgae;

namespace {

struct Greeting : Message {};

TEST(Message, OnlyTheSharedNullMessageIsNull) {
    EXPECT_TRUE(Message::nullMessage.IsNull());
    EXPECT_NE(dynamic_cast<const NullMessgae*>(&Message::nullMessage), nullptr);
    EXPECT_FALSE(NullMessgae().IsNull());
    EXPECT_FALSE(Greeting().IsNull());
}

}  // namespace
