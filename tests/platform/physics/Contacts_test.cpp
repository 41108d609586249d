/*
 * Checks when contact hooks are called, on which objects and with what details. Most tests attach
 * a recorder with AddContactLog, run frames, and compare the hook names taken from its entries,
 * often folded into runs by Runs. The scenes cover triggers, landing, sliding, resting, child
 * colliders, and changes made while a contact lasts. A recorder has to be attached before the
 * frames it should cover, since it knows nothing of earlier calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"
#include "tests/support/content/FindObject.h"

namespace PhysicsTests {
namespace {

class ContactsTest : public PhysicsTest {
protected:
    // A trigger zone 2 wide at the origin, and a floating sphere inside it.
    static BoxCollider& ZoneWithVisitor() {
        // Reaches 1 from the origin on each axis, so the sphere of radius 0.25 lies well inside
        // from the first step.
        BoxCollider& zone = StaticBox("Zone", Vec3::Zero(), {2.0F, 2.0F, 2.0F});
        zone.IsTrigger(true);
        // Without gravity the sphere stays put, so contacts change just when a test changes
        // something.
        DynamicSphere("Visitor", Vec3::Zero(), 0.25F).UseGravity(false);
        return zone;
    }
};

// Counts the calls of each hook, in the order they first came.
std::vector<std::string> Runs(const std::vector<std::string>& hooks) {
    // Just neighbouring equal hooks are joined. A hook that comes back after another opens a new
    // run, so Enter, Stay, Stay, Exit, Enter gives five calls in four runs.
    std::vector<std::string> runs;
    for (const std::string& hook : hooks) {
        // The part before the space is the hook's name, without its count.
        if (runs.empty() || runs.back().substr(0, runs.back().find(' ')) != hook) {
            runs.push_back(hook + " x1");
        } else {
            const int count = std::stoi(runs.back().substr(runs.back().find('x') + 1)) + 1;
            runs.back() = hook + " x" + std::to_string(count);
        }
    }
    return runs;
}

TEST_F(ContactsTest, TriggerReportsEnterOnceStayEveryStepAndExitOnceToBothSides) {
    BoxCollider& gate = StaticBox("Gate", Vec3::Zero(), {1.0F, 2.0F, 2.0F});
    gate.IsTrigger(true);
    auto& gateLog = AddContactLog(gate.GetSceneObject());
    Rigidbody& runner = DynamicSphere("Runner", {-2.0F, 0.0F, 0.0F}, 0.25F);
    // Gravity leaves a kinematic body alone, so its path is exactly the one given by MovePosition.
    runner.IsKinematic(true);
    auto& runnerLog = AddContactLog(runner.GetSceneObject());

    // 0.1 per step from x = -2 to x = 2: overlapping while |x| < 0.75.
    for (int i = 1; i <= 40; ++i) {
        runner.MovePosition({-2.0F + 0.1F * static_cast<float>(i), 0.0F, 0.0F});
        Frame();
    }

    // The gate's half width 0.5 plus the radius 0.25 gives the 0.75. Steps 13 (x = -0.7) to 27 (x
    // = 0.7) overlap, 15 in all: one enter and 14 stays. Step 28, at x = 0.8, brings the exit.
    const std::vector<std::string> expected{"TriggerEnter x1", "TriggerStay x14", "TriggerExit x1"};
    EXPECT_EQ(Runs(Hooks(gateLog)), expected);
    EXPECT_EQ(Runs(Hooks(runnerLog)), expected);
    const Tests::Events& calls = gateLog.Log().Entries();
    // The other object's name is the last word of an entry.
    EXPECT_EQ(calls.front().substr(calls.front().rfind(' ') + 1), "Runner");
    // One call per step, no gaps.
    for (size_t i = 1; i < calls.size(); ++i) {
        // An entry starts with its frame number, and stoi stops at the space after it.
        EXPECT_EQ(std::stoi(calls[i]), std::stoi(calls[i - 1]) + 1);
    }
}

TEST_F(ContactsTest, BodiesStandingOrAsleepInsideATriggerStayReported) {
    BoxCollider& zone = StaticBox("Zone", {0.0F, 1.0F, 0.0F}, {4.0F, 2.0F, 4.0F});
    zone.IsTrigger(true);
    auto& zoneLog = AddContactLog(zone.GetSceneObject());
    Floor();
    // A kinematic body that never moves, and a crate that comes to rest and falls asleep.
    Rigidbody& post = DynamicSphere("Post", {1.0F, 1.0F, 0.0F}, 0.25F);
    post.IsKinematic(true);
    DynamicBox("Crate", {-1.0F, 0.5F, 0.0F});

    int steps = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        // A frame need not run exactly one physics step, so the steps are counted rather than
        // assumed to be 400.
        steps += Platform::FrameLoop::PhysicsStepsLastFrame();
    }
    int enters = 0;
    int stays = 0;
    for (const std::string& call : zoneLog.Log().Entries()) {
        enters += call.find("TriggerEnter") != std::string::npos ? 1 : 0;
        stays += call.find("TriggerStay") != std::string::npos ? 1 : 0;
    }
    // One for the post and one for the crate. The floor below the zone adds none.
    EXPECT_EQ(enters, 2);
    // Both stay reported on every step after their first.
    EXPECT_EQ(stays, 2 * (steps - 1));
}

TEST_F(ContactsTest, LandingReportsCollisionEnterToBothWithTheContactDetails) {
    BoxCollider& floor = Floor();
    auto& floorLog = AddContactLog(floor.GetSceneObject());
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 1.5F, 0.0F});
    auto& crateLog = AddContactLog(crate.GetSceneObject());

    // Stops at the first call, so that lastCollision still holds the details of the enter and not
    // of a later stay.
    for (int i = 0; i < 120 && crateLog.Log().Entries().empty(); ++i) {
        Frame();
    }
    ASSERT_FALSE(crateLog.Log().Entries().empty());
    EXPECT_EQ(Hooks(crateLog).front(), "CollisionEnter");
    EXPECT_EQ(Hooks(floorLog).front(), "CollisionEnter");

    const Platform::Collision& seenByCrate = crateLog.lastCollision;
    // Each side is told about the other: the crate sees the floor's collider, and the floor sees
    // the crate's body.
    EXPECT_EQ(seenByCrate.Collider(), &floor);
    // The floor is a static collider without a body.
    EXPECT_EQ(seenByCrate.Rigidbody(), nullptr);
    EXPECT_EQ(seenByCrate.GetSceneObject(), &floor.GetSceneObject());
    ASSERT_GT(seenByCrate.ContactCount(), 0);
    // From the floor towards the crate, and the floor comes up at the crate.
    EXPECT_NEAR(seenByCrate.GetContact(0).normal.y, 1.0F, 1e-3F);
    EXPECT_NEAR(seenByCrate.GetContact(0).point.y, 0.0F, 0.05F);
    // The velocity is the other side's relative to the crate. The crate falls, so seen from it the
    // still floor moves upwards.
    EXPECT_GT(seenByCrate.RelativeVelocity().y, 0.0F);
    EXPECT_EQ(floorLog.lastCollision.Rigidbody(), &crate);
    // The same contact with the normal turned round, since it points towards whoever is being
    // told.
    EXPECT_NEAR(floorLog.lastCollision.GetContact(0).normal.y, -1.0F, 1e-3F);

    Frames(10);
    EXPECT_EQ(Hooks(crateLog).back(), "CollisionStay");
    // Lifted off the floor: one exit.
    crate.GetTransform().Position({0.0F, 5.0F, 0.0F});
    // The move through the transform is noticed at the next step, which finds the pair apart.
    Frame();
    EXPECT_EQ(Hooks(crateLog).back(), "CollisionExit");
    EXPECT_EQ(Hooks(floorLog).back(), "CollisionExit");
}

TEST_F(ContactsTest, EveryStayCarriesTheContactPointsOfItsOwnStep) {
    Floor();
    Rigidbody& sled = DynamicBox("Sled", {-6.0F, 0.5F, 0.0F});
    auto& sledLog = AddContactLog(sled.GetSceneObject());
    // Lets the sled settle first, so that the contact has begun and the loop below sees stays
    // alone.
    Frames(5);
    sled.Velocity({4.0F, 0.0F, 0.0F});

    // Sliding along the floor: the same pair step after step, its points moving with it.
    float lastX = -10.0F;
    for (int i = 0; i < 20; ++i) {
        Frame();
        ASSERT_EQ(Hooks(sledLog).back(), "CollisionStay") << i;
        const Platform::Collision& contact = sledLog.lastCollision;
        ASSERT_GT(contact.ContactCount(), 0) << i;
        const float x = contact.GetContact(0).point.x;
        // A contact point may lie anywhere under the sled, up to 0.5 from its centre. The rest is
        // slack.
        EXPECT_NEAR(x, sled.GetTransform().Position().x, 0.75F) << i;
        EXPECT_NEAR(contact.GetContact(0).point.y, 0.0F, 0.05F) << i;
        if (i > 0) {
            // Strictly greater: points kept from an earlier step would repeat the old x and fail
            // here.
            EXPECT_GT(x, lastX) << i;
        }
        lastX = x;
    }
}

TEST_F(ContactsTest, APairRestingStepAfterStepIsReadAnewOnceOneOfItsCollidersChanges) {
    Floor();
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 0.5F, 0.0F});
    auto& crateLog = AddContactLog(crate.GetSceneObject());
    Frames(30);
    ASSERT_EQ(Hooks(crateLog).back(), "CollisionStay");
    // Drops the landing and the stays so far, leaving just what follows the change.
    crateLog.Log().Clear();

    // A trigger and back between two steps: the same objects touch again, as a new pair.
    BoxCollider& box = *crate.GetSceneObject().GetComponent<BoxCollider>();
    // The collider ends up as it began, so comparing its state between steps would show no
    // difference. The change itself has to end the pair.
    box.IsTrigger(true);
    box.IsTrigger(false);
    Frames(2);

    // Three calls from two frames: the old pair's exit and the new pair's enter come together, and
    // the stay follows.
    EXPECT_EQ(Hooks(crateLog),
              (std::vector<std::string>{"CollisionExit", "CollisionEnter", "CollisionStay"}));
}

TEST_F(ContactsTest, ContactsOfAChildColliderReachTheBodysObjectToo) {
    Floor();
    SceneObject& cart = Place("Cart", {0.0F, 2.0F, 0.0F});
    // The body is on the cart, which has no collider of its own. The sphere on the wheel makes the
    // contact for both.
    cart.AddComponent<Rigidbody>();
    auto& cartLog = AddContactLog(cart);
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.GetTransform().SetParent(&cart.GetTransform(), false);
    wheel.AddComponent<SphereCollider>();
    auto& wheelLog = AddContactLog(wheel);

    Frames(60);
    ASSERT_FALSE(wheelLog.Log().Entries().empty());
    EXPECT_EQ(Hooks(wheelLog).front(), "CollisionEnter");
    EXPECT_EQ(Hooks(cartLog).front(), "CollisionEnter");
}

// Destroys its own object when something enters its trigger.
class SelfDestructOnEnter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SelfDestructOnEnter, ::Platform::SceneComponent)

protected:
    // Destroys the object while the step's calls are still being handed out, which the delivery
    // has to survive.
    void OnTriggerEnter(Collider&) override { Platform::Destroy(GetSceneObject()); }
};

void SelfDestructOnEnter::Describe(Platform::TypeBuilder<SelfDestructOnEnter>& t) {
    t.Name("PhysicsTests.SelfDestructOnEnter");
}

TEST_F(ContactsTest, HooksMayDestroyDuringDeliveryAndDisabledComponentsHearNothing) {
    BoxCollider& mine = StaticBox("Mine", Vec3::Zero(), Vec3::One());
    mine.IsTrigger(true);
    mine.GetSceneObject().AddComponent<SelfDestructOnEnter>();
    Rigidbody& walker = DynamicSphere("Walker", {0.0F, 0.0F, 0.0F}, 0.25F);
    walker.UseGravity(false);
    auto& walkerLog = AddContactLog(walker.GetSceneObject());
    // A second recorder on the same object, disabled, to show that being disabled is decided per
    // component.
    auto& deaf = AddContactLog(walker.GetSceneObject());
    deaf.Enabled(false);
    // Turns false once the object is destroyed. The reference "mine" must not be used after the
    // frame below.
    const Platform::Ref<SceneObject> mineObject(mine.GetSceneObject());

    Frame();
    EXPECT_FALSE(mineObject);
    // The walker still hears its enter, although the mine destroyed itself over the same contact.
    EXPECT_EQ(Hooks(walkerLog), std::vector<std::string>{"TriggerEnter"});
    EXPECT_TRUE(deaf.Log().Entries().empty());

    // The mine is gone: nothing more, and no exit naming a destroyed collider.
    Frames(5);
    EXPECT_EQ(Hooks(walkerLog), std::vector<std::string>{"TriggerEnter"});
}

TEST_F(ContactsTest, AComponentWhoseAwakeFailedHearsNoContact) {
    ZoneWithVisitor();
    SceneObject& object = Tests::GetObject("Visitor");
    auto& heard = AddContactLog(object);
    // Holds back the Awake of the recorder added next, so that its action can be set up first.
    object.SetActive(false);
    auto& broken = AddContactLog(object);
    broken.actOn = Tests::Hook::Awake;
    // Replaces the contact-only set from AddContactLog, so that the failing Awake is recorded too.
    broken.hears = Tests::kContactHooks | Tests::Hook::Awake;
    broken.action = [](Tests::HookRecorder&) { throw std::runtime_error("half made"); };
    object.SetActive(true);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"Awake of 'Visitor' failed: half made"});
    Frames(3);

    // Three frames give one enter and two stays. The healthy recorder on the same object is not
    // affected by the broken one.
    EXPECT_EQ(Runs(Hooks(heard)), (std::vector<std::string>{"TriggerEnter x1", "TriggerStay x2"}));
    // Awake was recorded before the action threw, and no contact followed.
    EXPECT_EQ(Hooks(broken), std::vector<std::string>{"Awake"});
}

TEST_F(ContactsTest, DisablingAColliderEndsItsContactsWithAnExit) {
    BoxCollider& zone = ZoneWithVisitor();
    auto& log = AddContactLog(Tests::GetObject("Visitor"));
    Frames(3);
    zone.Enabled(false);
    Frame();
    zone.Enabled(true);
    Frame();

    // The visitor never moves. The exit comes from disabling the zone and the second enter from
    // enabling it again, each in the next frame.
    EXPECT_EQ(Runs(Hooks(log)), (std::vector<std::string>{"TriggerEnter x1", "TriggerStay x2",
                                                          "TriggerExit x1", "TriggerEnter x1"}));
}

}  // namespace
}  // namespace PhysicsTests
