#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Destroy.h"
#include "platform/scene/FrameLoop.h"
#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace PhysicsTests {
namespace {

class ContactsTest : public PhysicsTest {};

// Counts the calls of each hook, in the order they first came.
std::vector<std::string> Runs(const std::vector<std::string>& hooks) {
    std::vector<std::string> runs;
    for (const std::string& hook : hooks) {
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
    auto& gateLog = gate.GetSceneObject().AddComponent<ContactLog>();
    Rigidbody& runner = DynamicSphere("Runner", {-2.0F, 0.0F, 0.0F}, 0.25F);
    runner.IsKinematic(true);
    auto& runnerLog = runner.GetSceneObject().AddComponent<ContactLog>();

    // 0.1 per step from x = -2 to x = 2: overlapping while |x| < 0.75.
    for (int i = 1; i <= 40; ++i) {
        runner.MovePosition({-2.0F + 0.1F * static_cast<float>(i), 0.0F, 0.0F});
        Frame();
    }

    const std::vector<std::string> expected{"TriggerEnter x1", "TriggerStay x14", "TriggerExit x1"};
    EXPECT_EQ(Runs(gateLog.Hooks()), expected);
    EXPECT_EQ(Runs(runnerLog.Hooks()), expected);
    EXPECT_EQ(gateLog.calls.front().substr(gateLog.calls.front().rfind(' ') + 1), "Runner");
    // One call per step, no gaps.
    for (size_t i = 1; i < gateLog.calls.size(); ++i) {
        EXPECT_EQ(std::stoi(gateLog.calls[i]), std::stoi(gateLog.calls[i - 1]) + 1);
    }
}

TEST_F(ContactsTest, BodiesStandingOrAsleepInsideATriggerStayReported) {
    BoxCollider& zone = StaticBox("Zone", {0.0F, 1.0F, 0.0F}, {4.0F, 2.0F, 4.0F});
    zone.IsTrigger(true);
    auto& zoneLog = zone.GetSceneObject().AddComponent<ContactLog>();
    Floor();
    // A kinematic body that never moves, and a crate that comes to rest and falls asleep.
    Rigidbody& post = DynamicSphere("Post", {1.0F, 1.0F, 0.0F}, 0.25F);
    post.IsKinematic(true);
    DynamicBox("Crate", {-1.0F, 0.5F, 0.0F});

    int steps = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        steps += Platform::FrameLoop::PhysicsStepsLastFrame();
    }
    int enters = 0;
    int stays = 0;
    for (const std::string& call : zoneLog.calls) {
        enters += call.find("TriggerEnter") != std::string::npos ? 1 : 0;
        stays += call.find("TriggerStay") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(enters, 2);
    // Both stay reported on every step after their first.
    EXPECT_EQ(stays, 2 * (steps - 1));
}

TEST_F(ContactsTest, LandingReportsCollisionEnterToBothWithTheContactDetails) {
    BoxCollider& floor = Floor();
    auto& floorLog = floor.GetSceneObject().AddComponent<ContactLog>();
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 1.5F, 0.0F});
    auto& crateLog = crate.GetSceneObject().AddComponent<ContactLog>();

    for (int i = 0; i < 120 && crateLog.calls.empty(); ++i) {
        Frame();
    }
    ASSERT_FALSE(crateLog.calls.empty());
    EXPECT_EQ(crateLog.Hooks().front(), "CollisionEnter");
    EXPECT_EQ(floorLog.Hooks().front(), "CollisionEnter");

    const Platform::Collision& seenByCrate = crateLog.lastCollision;
    EXPECT_EQ(seenByCrate.Collider(), &floor);
    EXPECT_EQ(seenByCrate.Rigidbody(), nullptr);
    EXPECT_EQ(seenByCrate.GetSceneObject(), &floor.GetSceneObject());
    ASSERT_GT(seenByCrate.ContactCount(), 0);
    // From the floor towards the crate, and the floor comes up at the crate.
    EXPECT_NEAR(seenByCrate.GetContact(0).normal.y, 1.0F, 1e-3F);
    EXPECT_NEAR(seenByCrate.GetContact(0).point.y, 0.0F, 0.05F);
    EXPECT_GT(seenByCrate.RelativeVelocity().y, 0.0F);
    EXPECT_EQ(floorLog.lastCollision.Rigidbody(), &crate);
    EXPECT_NEAR(floorLog.lastCollision.GetContact(0).normal.y, -1.0F, 1e-3F);

    Frames(10);
    EXPECT_EQ(crateLog.Hooks().back(), "CollisionStay");
    // Lifted off the floor: one exit.
    crate.GetTransform().Position({0.0F, 5.0F, 0.0F});
    Frame();
    EXPECT_EQ(crateLog.Hooks().back(), "CollisionExit");
    EXPECT_EQ(floorLog.Hooks().back(), "CollisionExit");
}

TEST_F(ContactsTest, EveryStayCarriesTheContactPointsOfItsOwnStep) {
    Floor();
    Rigidbody& sled = DynamicBox("Sled", {-6.0F, 0.5F, 0.0F});
    auto& sledLog = sled.GetSceneObject().AddComponent<ContactLog>();
    Frames(5);
    sled.Velocity({4.0F, 0.0F, 0.0F});

    // Sliding along the floor: the same pair step after step, its points moving with it.
    float lastX = -10.0F;
    for (int i = 0; i < 20; ++i) {
        Frame();
        ASSERT_EQ(sledLog.Hooks().back(), "CollisionStay") << i;
        const Platform::Collision& contact = sledLog.lastCollision;
        ASSERT_GT(contact.ContactCount(), 0) << i;
        const float x = contact.GetContact(0).point.x;
        EXPECT_NEAR(x, sled.GetTransform().Position().x, 0.75F) << i;
        EXPECT_NEAR(contact.GetContact(0).point.y, 0.0F, 0.05F) << i;
        if (i > 0) {
            EXPECT_GT(x, lastX) << i;
        }
        lastX = x;
    }
}

TEST_F(ContactsTest, APairRestingStepAfterStepIsReadAnewOnceOneOfItsCollidersChanges) {
    Floor();
    Rigidbody& crate = DynamicBox("Crate", {0.0F, 0.5F, 0.0F});
    auto& crateLog = crate.GetSceneObject().AddComponent<ContactLog>();
    Frames(30);
    ASSERT_EQ(crateLog.Hooks().back(), "CollisionStay");
    crateLog.calls.clear();

    // A trigger and back between two steps: the same objects touch again, as a new pair.
    BoxCollider& box = *crate.GetSceneObject().GetComponent<BoxCollider>();
    box.IsTrigger(true);
    box.IsTrigger(false);
    Frames(2);

    EXPECT_EQ(crateLog.Hooks(),
              (std::vector<std::string>{"CollisionExit", "CollisionEnter", "CollisionStay"}));
}

TEST_F(ContactsTest, ContactsOfAChildColliderReachTheBodysObjectToo) {
    Floor();
    SceneObject& cart = Place("Cart", {0.0F, 2.0F, 0.0F});
    cart.AddComponent<Rigidbody>();
    auto& cartLog = cart.AddComponent<ContactLog>();
    SceneObject& wheel = SceneObject::Create("Wheel");
    wheel.GetTransform().SetParent(&cart.GetTransform(), false);
    wheel.AddComponent<SphereCollider>();
    auto& wheelLog = wheel.AddComponent<ContactLog>();

    Frames(60);
    ASSERT_FALSE(wheelLog.calls.empty());
    EXPECT_EQ(wheelLog.Hooks().front(), "CollisionEnter");
    EXPECT_EQ(cartLog.Hooks().front(), "CollisionEnter");
}

// Destroys its own object when something enters its trigger.
class SelfDestructOnEnter : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(SelfDestructOnEnter, ::Platform::SceneComponent)

protected:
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
    auto& walkerLog = walker.GetSceneObject().AddComponent<ContactLog>();
    auto& deaf = walker.GetSceneObject().AddComponent<ContactLog>();
    deaf.Enabled(false);
    const Platform::Ref<SceneObject> mineObject(mine.GetSceneObject());

    Frame();
    EXPECT_FALSE(mineObject);
    EXPECT_EQ(walkerLog.Hooks(), std::vector<std::string>{"TriggerEnter"});
    EXPECT_TRUE(deaf.calls.empty());

    // The mine is gone: nothing more, and no exit naming a destroyed collider.
    Frames(5);
    EXPECT_EQ(walkerLog.Hooks(), std::vector<std::string>{"TriggerEnter"});
}

TEST_F(ContactsTest, DisablingAColliderEndsItsContactsWithAnExit) {
    BoxCollider& zone = StaticBox("Zone", Vec3::Zero(), {2.0F, 2.0F, 2.0F});
    zone.IsTrigger(true);
    Rigidbody& visitor = DynamicSphere("Visitor", Vec3::Zero(), 0.25F);
    visitor.UseGravity(false);
    auto& log = visitor.GetSceneObject().AddComponent<ContactLog>();
    Frames(3);
    zone.Enabled(false);
    Frame();
    zone.Enabled(true);
    Frame();

    EXPECT_EQ(Runs(log.Hooks()), (std::vector<std::string>{"TriggerEnter x1", "TriggerStay x2",
                                                           "TriggerExit x1", "TriggerEnter x1"}));
}

}  // namespace
}  // namespace PhysicsTests
