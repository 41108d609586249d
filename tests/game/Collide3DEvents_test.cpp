/*
 * Checks that Collide3DEvents passes the physics contacts of its own object on to static events,
 * naming that object as the sender. The fixture binds a log to the three events before the test
 * and unbinds it afterwards. The test lets a crate touch a floor, lifts it away, and then reads
 * the order of the logged lines. Both objects carry the relay, so one contact is reported twice,
 * once from each side.
 */
#include "game/Collide3DEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"

namespace GameTests {
namespace {

using Platform::Collision;
using Platform::SceneObject;
using Platform::Vec3;

// Writes down the relayed contacts: "<event> <sender> <other>".
struct Relay3DLog {
    std::vector<std::string> calls;

    void Enter(SceneObject& sender, const Collision& c) { Note("Enter", sender, c); }
    void Stay(SceneObject& sender, const Collision& c) { Note("Stay", sender, c); }
    void Exit(SceneObject& sender, const Collision& c) { Note("Exit", sender, c); }

    // The contact's collider belongs to the other party, so a floor touched by a crate logs "Enter
    // Floor Crate" and the crate's own relay logs "Enter Crate Floor".
    void Note(const char* event, const SceneObject& sender, const Collision& c) {
        calls.push_back(std::string(event) + " " + sender.Name() + " " +
                        c.Collider()->GetSceneObject().Name());
    }
};

class Collide3DEventsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Collide3DEvents::OnOnCollisionEnter.Add<&Relay3DLog::Enter>(&log3d);
        Collide3DEvents::OnOnCollisionStay.Add<&Relay3DLog::Stay>(&log3d);
        Collide3DEvents::OnOnCollisionExit.Add<&Relay3DLog::Exit>(&log3d);
    }
    // The events are static and outlive the fixture, while the handlers point at its log3d member.
    // Left bound, they would be called on a dead object by a later test.
    void TearDown() override {
        Collide3DEvents::OnOnCollisionEnter.Remove<&Relay3DLog::Enter>(&log3d);
        Collide3DEvents::OnOnCollisionStay.Remove<&Relay3DLog::Stay>(&log3d);
        Collide3DEvents::OnOnCollisionExit.Remove<&Relay3DLog::Exit>(&log3d);
        WorldTest::TearDown();
    }

    static SceneObject& Box(const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().Position(position);
        object.AddComponent<Platform::BoxCollider>().Size(size);
        return object;
    }

    Relay3DLog log3d;
};

TEST_F(Collide3DEventsTest, RelaysEnterStayAndExitWithItsOwnObjectAsSender) {
    SceneObject& floor = Box("Floor", {0.0F, -0.5F, 0.0F}, {20.0F, 1.0F, 20.0F});
    floor.AddComponent<Collide3DEvents>();
    // The crate's underside is at 0.49 - 0.5 = -0.01 and the floor's top at 0, so they overlap by
    // 0.01 from the start and no fall is needed for a contact.
    SceneObject& crate = Box("Crate", {0.0F, 0.49F, 0.0F}, Vec3::One());
    crate.AddComponent<Platform::Rigidbody>();
    crate.AddComponent<Collide3DEvents>();
    Frames(4);
    // Lifted clear of the floor.
    crate.GetTransform().Position({0.0F, 5.0F, 0.0F});
    Frames(2);

    // Two enters, at least one pair of stays and two exits. This has to be an ASSERT, because the
    // iterator arithmetic below would leave the vector if it held fewer than two entries.
    ASSERT_GE(log3d.calls.size(), 6U);
    const std::vector<std::string> enters(log3d.calls.begin(), log3d.calls.begin() + 2);
    EXPECT_EQ(enters, (std::vector<std::string>{"Enter Floor Crate", "Enter Crate Floor"}));
    const std::vector<std::string> exits(log3d.calls.end() - 2, log3d.calls.end());
    EXPECT_EQ(exits, (std::vector<std::string>{"Exit Floor Crate", "Exit Crate Floor"}));
    // Skips the two enters in front and the two exits at the back; with six entries it checks
    // indices 2 and 3.
    for (size_t i = 2; i + 2 < log3d.calls.size(); ++i) {
        EXPECT_EQ(log3d.calls[i].substr(0, 5), "Stay ") << log3d.calls[i];
    }
}

}  // namespace
}  // namespace GameTests
