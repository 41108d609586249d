/*
 * Checks when TransformEvents raises its static before and after events as an object changes
 * parent, and what a listener may do meanwhile. The fixture builds Left > Crate > Label with Right
 * standing apart, and puts a relay on Crate and Label only. Each test moves the crate and reads a
 * log that records the sender's parent at the moment of the call, which shows on which side of the
 * move an event was raised. The log can also throw or destroy an object from inside a
 * before-event.
 */
#include "game/TransformEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace GameTests {
namespace {

using Platform::SceneObject;
using Platform::Transform;

// A root object gives "-", so a missing parent still shows up in the log.
std::string ParentName(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent != nullptr ? parent->GetSceneObject().Name() : "-";
}

// Writes down "<event> <sender> under <its parent at that moment>".
struct ParentLog {
    std::vector<std::string> calls;
    // Destroyed by the first before-event, when set.
    Platform::Ref<SceneObject> destroyOnBefore;
    // Stays set once raised, so every before-event throws, whereas destroyOnBefore acts a single
    // time.
    bool throwOnBefore = false;

    void Before(SceneObject& sender) {
        // Logged before the actions below, so the entry exists even when this call throws.
        calls.push_back("Before " + sender.Name() + " under " + ParentName(sender));
        if (SceneObject* victim = destroyOnBefore.Get()) {
            // Cleared first so that the before-event of the next object in the same move does not
            // destroy the victim again.
            destroyOnBefore = nullptr;
            Platform::Destroy(*victim);
        }
        if (throwOnBefore) {
            throw std::runtime_error("refused");
        }
    }
    void After(SceneObject& sender) {
        calls.push_back("After " + sender.Name() + " under " + ParentName(sender));
    }
};

class TransformEventsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TransformEvents::OnOnBeforeTransformParentChanged.Add<&ParentLog::Before>(&parents);
        TransformEvents::OnOnTransformParentChanged.Add<&ParentLog::After>(&parents);
        left = &SceneObject::Create("Left");
        right = &SceneObject::Create("Right");
        crate = &SceneObject::Create("Crate");
        label = &SceneObject::Create("Label");
        // The hierarchy is built before the relays are added. The listeners are already bound at
        // this point, so with the relays in place these calls would leave entries in the log that
        // each test expects to start empty.
        crate->GetTransform().SetParent(&left->GetTransform());
        label->GetTransform().SetParent(&crate->GetTransform());
        crateEvents = &crate->AddComponent<TransformEvents>();
        label->AddComponent<TransformEvents>();
    }
    void TearDown() override {
        TransformEvents::OnOnBeforeTransformParentChanged.Remove<&ParentLog::Before>(&parents);
        TransformEvents::OnOnTransformParentChanged.Remove<&ParentLog::After>(&parents);
        WorldTest::TearDown();
    }

    ParentLog parents;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* label = nullptr;
    TransformEvents* crateEvents = nullptr;
};

TEST_F(TransformEventsTest, TheMovedObjectAndItsDescendantsHearBeforeAndAfter) {
    // Both before-events come ahead of both after-events, parent first in each pair. Label hears
    // them although its direct parent stays Crate, because an ancestor moved.
    crate->GetTransform().SetParent(&right->GetTransform());
    EXPECT_EQ(parents.calls,
              (std::vector<std::string>{"Before Crate under Left", "Before Label under Crate",
                                        "After Crate under Right", "After Label under Crate"}));
    parents.calls.clear();
    crate->GetTransform().SetParent(nullptr);
    EXPECT_EQ(parents.calls.back(), "After Label under Crate");
    EXPECT_EQ(parents.calls.front(), "Before Crate under Right");
}

TEST_F(TransformEventsTest, NothingIsRaisedWithoutAChangeOrForADisabledRelay) {
    // Crate already hangs under Left, so this changes nothing and must stay silent.
    crate->GetTransform().SetParent(&left->GetTransform());
    // Label is a child of Crate, so this would close a loop. The refusal has to come before the
    // before-event, or the log would not be empty.
    EXPECT_THROW(crate->GetTransform().SetParent(&label->GetTransform()),
                 Platform::InvalidOperationException);
    EXPECT_TRUE(parents.calls.empty());

    // Switching off the crate's relay silences the crate alone; Label's relay still reports the
    // same move.
    crateEvents->Enabled(false);
    crate->GetTransform().SetParent(&right->GetTransform());
    EXPECT_EQ(parents.calls,
              (std::vector<std::string>{"Before Label under Crate", "After Label under Crate"}));
}

TEST_F(TransformEventsTest, AFailingListenerIsLoggedAndTheMoveGoesOn) {
    parents.throwOnBefore = true;
    crate->GetTransform().SetParent(&right->GetTransform());
    EXPECT_EQ(ParentName(*crate), "Right");
    // Each listener failure becomes a warning of its own that names the sender, so the throw for
    // Crate does not keep Label's event from being raised.
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{
                                  "OnBeforeTransformParentChanged of 'Crate' failed: refused",
                                  "OnBeforeTransformParentChanged of 'Label' failed: refused"}));
}

TEST_F(TransformEventsTest, DestroyingTheNewParentFromAListenerWaitsUntilTheMoveIsDone) {
    parents.destroyOnBefore = right;
    // The crate dies in this test and the raw pointer would dangle, so its end is checked through
    // a Ref, which then compares equal to null.
    const Platform::Ref<SceneObject> crateRef(crate);
    crate->GetTransform().SetParent(&right->GetTransform());
    // The move finished under the doomed parent, which then took the crate along.
    EXPECT_EQ(parents.calls.back(), "After Label under Crate");
    // Indices 0 and 1 are the two before-events, so index 2 is the first after-event; it still
    // sees Right as a living parent.
    EXPECT_EQ(parents.calls[2], "After Crate under Right");
    EXPECT_EQ(crateRef, nullptr);
    // Left has lost the crate, which shows that the crate was moved before it was destroyed.
    EXPECT_EQ(left->GetTransform().ChildCount(), 0U);
}

}  // namespace
}  // namespace GameTests
