/*
 * Sets a crate slightly into a floor, lifts it off and checks what the 3D collision relays report.
 * Both objects carry a relay, so one contact is noted twice, once from either side, through static
 * events into a single log. The number of physics steps is left open, so the test fixes the first
 * two and the last two lines and asks only that those between be stays.
 */
#include "game/regions/Collide3DEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace GameTests {
namespace {

using Platform::Collision;
using Platform::SceneObject;
using Platform::Vec3;

using Relay = Tests::EventNote<SceneObject&, const Collision&>;

// Notes a relayed contact: "<event> <sender> <other>".
Relay::Format Noting(const std::string& event) {
    return [event](SceneObject& sender, const Collision& c) {
        return event + " " + sender.Name() + " " + c.Collider()->GetSceneObject().Name();
    };
}

class Collide3DEventsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Collide3DEvents::OnOnCollisionEnter.Add(onEnter.Callback());
        Collide3DEvents::OnOnCollisionStay.Add(onStay.Callback());
        Collide3DEvents::OnOnCollisionExit.Add(onExit.Callback());
    }
    void TearDown() override {
        // The notes die with the fixture but the static events do not, so the callbacks have to
        // come off here.
        Collide3DEvents::OnOnCollisionEnter.Remove(onEnter.Callback());
        Collide3DEvents::OnOnCollisionStay.Remove(onStay.Callback());
        Collide3DEvents::OnOnCollisionExit.Remove(onExit.Callback());
        WorldTest::TearDown();
    }

    static SceneObject& Box(const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().Position(position);
        object.AddComponent<Platform::BoxCollider>().Size(size);
        return object;
    }

    Tests::EventLog log3d;
    Relay onEnter{log3d, Noting("Enter")};
    Relay onStay{log3d, Noting("Stay")};
    Relay onExit{log3d, Noting("Exit")};
};

TEST_F(Collide3DEventsTest, RelaysEnterStayAndExitWithItsOwnObjectAsSender) {
    SceneObject& floor = Box("Floor", {0.0F, -0.5F, 0.0F}, {20.0F, 1.0F, 20.0F});
    floor.AddComponent<Collide3DEvents>();
    // Its bottom is at 0.49 - 0.5 = -0.01, just under the floor's top at -0.5 + 0.5 = 0, so the
    // two overlap from the start and the enter needs no fall.
    SceneObject& crate = Box("Crate", {0.0F, 0.49F, 0.0F}, Vec3::One());
    crate.AddComponent<Platform::Rigidbody>();
    crate.AddComponent<Collide3DEvents>();
    Frames(4);
    // Lifted clear of the floor.
    crate.GetTransform().Position({0.0F, 5.0F, 0.0F});
    Frames(2);

    const Tests::Events& calls = log3d.Entries();
    // An assert, since the iterators below step two in from both ends. Two enters, two exits and
    // at least one stay from either side make six.
    ASSERT_GE(calls.size(), 6U);
    const std::vector<std::string> enters(calls.begin(), calls.begin() + 2);
    EXPECT_EQ(enters, (std::vector<std::string>{"Enter Floor Crate", "Enter Crate Floor"}));
    const std::vector<std::string> exits(calls.end() - 2, calls.end());
    EXPECT_EQ(exits, (std::vector<std::string>{"Exit Floor Crate", "Exit Crate Floor"}));
    // Written as i + 2 < size to leave out the two exits without subtracting from an unsigned
    // size.
    for (size_t i = 2; i + 2 < calls.size(); ++i) {
        EXPECT_EQ(calls[i].substr(0, 5), "Stay ") << calls[i];
    }
}

}  // namespace
}  // namespace GameTests
