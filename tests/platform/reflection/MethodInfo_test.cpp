/*
 * Checks that methods registered by name can be looked up and called on an object whose type is
 * known only at run time. Each test type lists its methods in Describe, and the tests reach them
 * through TypeOf, FindMethod and Invoke. The types record their calls in a shared list, which
 * shows which function really ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/reflection/Reflect.h"

namespace Platform {
namespace {

class Speaker : public Object {
public:
    VORK_REFLECT_OBJECT(Speaker, ::Platform::Object)
    void Say(const std::string& text) { heard.push_back("say " + text); }
    std::vector<std::string> heard;

private:
    // Private, yet it can be registered: Describe is a member and may take its address. Invoke
    // then reaches it from outside the class.
    void Hush() { heard.push_back("hush"); }
};

void Speaker::Describe(TypeBuilder<Speaker>& type) {
    type.Name("Tests.Speaker").Method<&Speaker::Say>("Say").Method<&Speaker::Hush>("Hush");
}

class Singer final : public Speaker {
public:
    VORK_REFLECT_OBJECT(Singer, Speaker)
    void Sing() { heard.push_back("sing"); }
    // Hides the base's method of the same name.
    void Say(const std::string& text) { heard.push_back("sing " + text); }
};

void Singer::Describe(TypeBuilder<Singer>& type) {
    type.Name("Tests.Singer").Method<&Singer::Sing>("Sing").Method<&Singer::Say>("Say");
}

class Stranger final : public Object {
public:
    VORK_REFLECT_OBJECT(Stranger, ::Platform::Object)
};

void Stranger::Describe(TypeBuilder<Stranger>& type) {
    type.Name("Tests.Stranger");
}

TEST(MethodInfo, FindsOwnMethodsBeforeTheBasesAndCallsThemWithOrWithoutTheText) {
    const TypeInfo& singer = TypeOf<Singer>();
    // Methods lists what the type itself registered, in that order. FindMethod searches there
    // first and then goes on to the base, so Hush comes from Speaker and Say from Singer.
    ASSERT_EQ(singer.Methods().size(), 2U);
    EXPECT_EQ(singer.Methods()[0].Name(), "Sing");
    EXPECT_EQ(&singer.FindMethod("Hush")->DeclaringType(), &TypeOf<Speaker>());
    EXPECT_EQ(&singer.FindMethod("Say")->DeclaringType(), &singer);
    EXPECT_TRUE(singer.FindMethod("Say")->TakesText());
    EXPECT_FALSE(singer.FindMethod("Hush")->TakesText());
    EXPECT_EQ(singer.FindMethod("Shout"), nullptr);
    // The search goes up the chain and not down to derived types.
    EXPECT_EQ(TypeOf<Speaker>().FindMethod("Sing"), nullptr);

    Singer target;
    singer.FindMethod("Say")->Invoke(target, "la");
    // Hush takes no text, so the argument is dropped and the call still goes through.
    singer.FindMethod("Hush")->Invoke(target, "ignored");
    // Say is not virtual, so the entry found on Speaker runs Speaker's function even on a Singer
    // and records "say hello".
    TypeOf<Speaker>().FindMethod("Say")->Invoke(target, "hello");
    EXPECT_EQ(target.heard, (std::vector<std::string>{"sing la", "hush", "say hello"}));
}

TEST(MethodInfo, RefusesATargetOfAnotherType) {
    Stranger stranger;
    Speaker speaker;
    const MethodInfo& sing = *TypeOf<Singer>().FindMethod("Sing");
    EXPECT_THROW(sing.Invoke(stranger, ""), InvalidCastException);
    // A Speaker is the base of Singer but not a Singer, so being related is not enough. The check
    // comes before the call, which is why nothing has been recorded.
    EXPECT_THROW(sing.Invoke(speaker, ""), InvalidCastException);
    EXPECT_TRUE(speaker.heard.empty());
}

}  // namespace
}  // namespace Platform
