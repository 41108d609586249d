/*
 * Checks that contact hooks reach just those components whose type overrides them, itself or
 * through a base. Small listener types write "label.hook" into one shared log, which the fixture
 * clears before each of its tests. One test compares the hook bits recorded in the type
 * information with a table. The other rests a cart on the floor and reads the log frame by frame,
 * which shows both who is called and in what order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/Collision2D.h"
#include "platform/reflection/Reflect.h"
#include "platform/scene/SceneComponent.h"
#include "tests/platform/physics/PhysicsTest.h"
#include "tests/support/recording/EventLog.h"

using Platform::ContactHook;
using Tests::Events;

namespace PhysicsTests {
namespace {

// One log for all listeners in the test program, made on first use. It outlives a single test, so
// the fixture has to clear it.
Tests::EventLog& Heard() {
    static Tests::EventLog log;
    return log;
}

class Labelled : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(Labelled, ::Platform::SceneComponent)

    std::string label;

protected:
    // Entries look like "first.CollisionStay". The label is read at the time of the call, so it
    // must be set before the first frame.
    void Note(const char* hook) const { Heard().Add(label + "." + hook); }
};

// Hears its own creation (before it has a label) but no contact.
class Deaf : public Labelled {
public:
    VORK_REFLECT_OBJECT(Deaf, Labelled)

protected:
    void Awake() override { Heard().Add("Deaf.Awake"); }
};

class StayListener : public Labelled {
public:
    VORK_REFLECT_OBJECT(StayListener, Labelled)

protected:
    void OnCollisionStay(const Platform::Collision&) override { Note("CollisionStay"); }
};

class EnterListener : public Labelled {
public:
    VORK_REFLECT_OBJECT(EnterListener, Labelled)

protected:
    void OnCollisionEnter(const Platform::Collision&) override { Note("CollisionEnter"); }
};

// Overrides nothing: it has its base's stay.
class InheritedStay : public StayListener {
public:
    VORK_REFLECT_OBJECT(InheritedStay, StayListener)
};

// Adds the triggers and a 2D exit to its base's stay.
class EverySide : public StayListener {
public:
    VORK_REFLECT_OBJECT(EverySide, StayListener)

protected:
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    void OnCollisionExit2D(const Platform::Collision2D&) override {}
};

// Would hear stays, but its Awake never finishes.
class BrokenStay : public StayListener {
public:
    VORK_REFLECT_OBJECT(BrokenStay, StayListener)

protected:
    void Awake() override { throw std::runtime_error("half made"); }
};

// An unreflected type of code only: it hears what its reflected base overrides.
class CodeOnlyStay : public InheritedStay {};

}  // namespace

// Each reflected type registers under its own full name. CodeOnlyStay has no such function,
// because it is not reflected.
void Labelled::Describe(Platform::TypeBuilder<Labelled>& t) {
    t.Name("PhysicsTests.ContactHookTypes.Labelled");
}
void Deaf::Describe(Platform::TypeBuilder<Deaf>& t) {
    t.Name("PhysicsTests.ContactHookTypes.Deaf");
}
void StayListener::Describe(Platform::TypeBuilder<StayListener>& t) {
    t.Name("PhysicsTests.ContactHookTypes.StayListener");
}
void EnterListener::Describe(Platform::TypeBuilder<EnterListener>& t) {
    t.Name("PhysicsTests.ContactHookTypes.EnterListener");
}
void InheritedStay::Describe(Platform::TypeBuilder<InheritedStay>& t) {
    t.Name("PhysicsTests.ContactHookTypes.InheritedStay");
}
void EverySide::Describe(Platform::TypeBuilder<EverySide>& t) {
    t.Name("PhysicsTests.ContactHookTypes.EverySide");
}
void BrokenStay::Describe(Platform::TypeBuilder<BrokenStay>& t) {
    t.Name("PhysicsTests.ContactHookTypes.BrokenStay");
}

namespace {

// Folds a list of hooks into one mask; an empty list gives 0, and naming a hook twice changes
// nothing.
uint32_t ContactBits(const std::vector<ContactHook>& hooks) {
    uint32_t bits = 0;
    for (ContactHook hook : hooks) {
        bits |= Platform::ContactHookBit(hook);
    }
    return bits;
}

// Twice the highest bit minus the lowest sets every bit between them, both ends included: with 4
// as lowest and 32 as highest, 64 - 4 = 60 = 4 + 8 + 16 + 32. It relies on TriggerEnter having the
// lowest contact bit and CollisionExit2D the highest, so a hook added outside that range would be
// missed.
constexpr uint32_t kAllContactBits =
    Platform::ContactHookBit(ContactHook::CollisionExit2D) * 2 -
    Platform::ContactHookBit(ContactHook::TriggerEnter);

struct TraitsRow {
    const char* name;
    const Platform::TypeInfo& type;
    std::vector<ContactHook> overrides;
};

TEST(ContactHookTraits, EachTypeRecordsTheContactHooksItHasItselfOrThroughABase) {
    // Deaf overrides Awake but no contact hook, so its row is empty. InheritedStay overrides
    // nothing and must still match StayListener.
    const TraitsRow rows[] = {
        {"Deaf", Platform::TypeOf<Deaf>(), {}},
        {"StayListener", Platform::TypeOf<StayListener>(), {ContactHook::CollisionStay}},
        {"EnterListener", Platform::TypeOf<EnterListener>(), {ContactHook::CollisionEnter}},
        {"InheritedStay", Platform::TypeOf<InheritedStay>(), {ContactHook::CollisionStay}},
        {"EverySide",
         Platform::TypeOf<EverySide>(),
         {ContactHook::CollisionStay, ContactHook::TriggerEnter, ContactHook::TriggerExit,
          ContactHook::CollisionExit2D}},
    };
    for (const TraitsRow& row : rows) {
        // The mask drops any trait bits that are not contact hooks, so the comparison is exact for
        // contacts and blind to the rest.
        EXPECT_EQ(row.type.DerivedTraits() & kAllContactBits, ContactBits(row.overrides))
            << row.name;
    }
}

class ContactHookTypes : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Heard().Clear();
    }

    template <class T>
    static T& Add(SceneObject& object, const char* label) {
        // On an active object Awake runs inside this call, before the label is set, so an Awake
        // hook cannot use Note.
        T& added = object.AddComponent<T>();
        added.label = label;
        return added;
    }
};

// A cart resting on the floor, its box collider on a child: the contact reaches the child's
// components and then the cart's, only those whose type has the hook, in the order they were
// added; the floor, with no listener at all, hears nothing.
TEST_F(ContactHookTypes, OnlyComponentsWhoseTypeHasTheHookHearItInTheirOrder) {
    Floor();
    // The wheel's unit box sits at the cart's centre, so at y = 0.5 its bottom just meets the
    // floor and contact begins in the first frame.
    SceneObject& cart = Place("Cart", {0.0F, 0.5F, 0.0F});
    cart.AddComponent<Rigidbody>();
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.GetTransform().SetParent(&cart.GetTransform(), false);
    wheel.AddComponent<BoxCollider>();
    Add<StayListener>(wheel, "first");
    Add<Deaf>(wheel, "deaf");
    Add<EnterListener>(wheel, "enter");
    Add<InheritedStay>(wheel, "inherited");
    // Its type has the hook, but a disabled component is passed over, so "off" must not appear
    // below.
    Add<StayListener>(wheel, "off").Enabled(false);
    Add<BrokenStay>(wheel, "broken");
    // The exception from Awake becomes a warning and AddComponent still returns the component,
    // which stays on the wheel but hears nothing.
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Awake of 'Wheel' failed: half made"});
    Add<CodeOnlyStay>(wheel, "codeOnly");
    Add<StayListener>(cart, "cart");
    // Take also empties the log, so each later check sees just the calls of its own frame.
    EXPECT_EQ(Heard().Take(), (Events{"Deaf.Awake"}));

    // The first touching step brings an enter and no stay, so the stay listeners are silent until
    // the next frame.
    Frame();
    EXPECT_EQ(Heard().Take(), (Events{"enter.CollisionEnter"}));
    Frame();
    // The wheel's listeners come first although the body is on the cart.
    EXPECT_EQ(Heard().Take(), (Events{"first.CollisionStay", "inherited.CollisionStay",
                                      "codeOnly.CollisionStay", "cart.CollisionStay"}));
}

}  // namespace
}  // namespace PhysicsTests
