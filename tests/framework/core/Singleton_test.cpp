/*
 * Checks that Singleton builds its instance on the first call to Instance and returns that same
 * object afterwards, even for a class with a private constructor.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

using VORKEngine::Singletons::Singleton;

namespace {

int constructions = 0;

class Session : public Singleton<Session> {
public:
    Session() { ++constructions; }
    int value = 0;
};

// A constructor kept private still works through the base.
class Hidden : public Singleton<Hidden> {
    // The base runs the constructor, so it needs this access.
    friend class Singleton<Hidden>;
    Hidden() = default;
};

TEST(SingletonTest, CreatesOneInstanceOnFirstUse) {
    Session& first = Session::Instance();
    first.value = 5;
    EXPECT_EQ(&Session::Instance(), &first);
    EXPECT_EQ(Session::Instance().value, 5);
    EXPECT_EQ(constructions, 1);
    EXPECT_EQ(&Hidden::Instance(), &Hidden::Instance());
}

}  // namespace
