/*
 * Checks when the parent-change relays speak as objects move in a small tree: Crate under Left,
 * Label under Crate, and Right as the other parent. Crate and Label carry relays, whose static
 * events feed two notes sharing one log. A note reads the sender's parent at the moment it is
 * called, so the log shows both the order of the events and whether the move had happened yet. Two
 * tests give the before-note an action that throws or destroys, to see that the move is still
 * completed.
 */
#include "game/regions/TransformEvents.h"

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
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace GameTests {
namespace {

using Platform::SceneObject;
using Platform::Transform;

std::string ParentName(const SceneObject& object) {
    // An object at the root has no parent and reads as a dash.
    const Transform* parent = object.GetTransform().Parent();
    return parent != nullptr ? parent->GetSceneObject().Name() : "-";
}

using ParentNote = Tests::EventNote<SceneObject&>;

// Notes "<event> <sender> under <its parent at that moment>".
ParentNote::Format Noting(const std::string& event) {
    return [event](SceneObject& sender) {
        return event + " " + sender.Name() + " under " + ParentName(sender);
    };
}

class TransformEventsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TransformEvents::OnOnBeforeTransformParentChanged.Add(before.Callback());
        TransformEvents::OnOnTransformParentChanged.Add(after.Callback());
        left = &SceneObject::Create("Left");
        right = &SceneObject::Create("Right");
        crate = &SceneObject::Create("Crate");
        label = &SceneObject::Create("Label");
        crate->GetTransform().SetParent(&left->GetTransform());
        label->GetTransform().SetParent(&crate->GetTransform());
        // The relays are added after the parenting above, so building the tree notes nothing and
        // the log starts empty.
        crateEvents = &crate->AddComponent<TransformEvents>();
        label->AddComponent<TransformEvents>();
    }
    void TearDown() override {
        // Taken off before the world goes down, so nothing that happens there reaches the notes or
        // an action whose captured locals are gone.
        TransformEvents::OnOnBeforeTransformParentChanged.Remove(before.Callback());
        TransformEvents::OnOnTransformParentChanged.Remove(after.Callback());
        WorldTest::TearDown();
    }

    Tests::EventLog parents;
    ParentNote before{parents, Noting("Before")};
    ParentNote after{parents, Noting("After")};
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* label = nullptr;
    TransformEvents* crateEvents = nullptr;
};

TEST_F(TransformEventsTest, TheMovedObjectAndItsDescendantsHearBeforeAndAfter) {
    crate->GetTransform().SetParent(&right->GetTransform());
    // Both before-events precede both after-events, the moved object first. Label keeps its parent
    // and hears only because its ancestor moves.
    EXPECT_EQ(parents.Entries(),
              (std::vector<std::string>{"Before Crate under Left", "Before Label under Crate",
                                        "After Crate under Right", "After Label under Crate"}));
    parents.Clear();
    crate->GetTransform().SetParent(nullptr);
    EXPECT_EQ(parents.Entries().back(), "After Label under Crate");
    EXPECT_EQ(parents.Entries().front(), "Before Crate under Right");
}

TEST_F(TransformEventsTest, NothingIsRaisedWithoutAChangeOrForADisabledRelay) {
    crate->GetTransform().SetParent(&left->GetTransform());
    // Label is below Crate, so this would close a loop. It is refused before any before-event goes
    // out, as the empty log shows.
    EXPECT_THROW(crate->GetTransform().SetParent(&label->GetTransform()),
                 Platform::InvalidOperationException);
    EXPECT_TRUE(parents.Entries().empty());

    // Disabling silences Crate's own relay only; Label's still hears the same move.
    crateEvents->Enabled(false);
    crate->GetTransform().SetParent(&right->GetTransform());
    EXPECT_EQ(parents.Entries(),
              (std::vector<std::string>{"Before Label under Crate", "After Label under Crate"}));
}

TEST_F(TransformEventsTest, AFailingListenerIsLoggedAndTheMoveGoesOn) {
    // The exception stops neither the move nor the next relay, so Crate and Label both leave a
    // warning.
    before.action = [](SceneObject&) { throw std::runtime_error("refused"); };
    crate->GetTransform().SetParent(&right->GetTransform());
    EXPECT_EQ(ParentName(*crate), "Right");
    EXPECT_EQ(TakeWarnings(), (std::vector<std::string>{
                                  "OnBeforeTransformParentChanged of 'Crate' failed: refused",
                                  "OnBeforeTransformParentChanged of 'Label' failed: refused"}));
}

TEST_F(TransformEventsTest, DestroyingTheNewParentFromAListenerWaitsUntilTheMoveIsDone) {
    // The first before-event destroys the new parent.
    Platform::Ref<SceneObject> doomed(right);
    before.action = [&doomed](SceneObject&) {
        if (SceneObject* victim = doomed.Get()) {
            // Label's before-event runs this action too; with the reference cleared, that second
            // call does nothing.
            doomed = nullptr;
            Platform::Destroy(*victim);
        }
    };
    // The raw crate pointer must not be used after the move, since the object is destroyed with
    // its new parent; this reference then compares equal to null.
    const Platform::Ref<SceneObject> crateRef(crate);
    crate->GetTransform().SetParent(&right->GetTransform());
    // The move finished under the doomed parent, which then took the crate along.
    EXPECT_EQ(parents.Entries().back(), "After Label under Crate");
    // The action runs besides the note, so the two before lines still take entries 0 and 1.
    EXPECT_EQ(parents.Entries()[2], "After Crate under Right");
    EXPECT_EQ(crateRef, nullptr);
    EXPECT_EQ(left->GetTransform().ChildCount(), 0U);
}

}  // namespace
}  // namespace GameTests
