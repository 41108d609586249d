/*
 * Sends a ball through a wall and checks, frame by frame, what the 2D collision relay on the wall
 * passes on. The fixture hooks three notes to the relay's static events, and all three write into
 * one log, so the order across enter, stay and exit is checked too. With one physics step per
 * frame, the frame number in a line tells how many steps the ball has made.
 */
#include "game/regions/Collide2DEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/support/World.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace GameTests {
namespace {

using Platform::Collision2D;
using Platform::SceneObject;
using Platform::Vec3;

using Relay = Tests::EventNote<SceneObject&, const Collision2D&>;

// Notes a relayed contact: "<frame> <event> <sender> <other>".
Relay::Format Noting(const std::string& event) {
    // The text is captured by value, since the returned function outlives the argument.
    return [event](SceneObject& sender, const Collision2D& c) {
        return std::to_string(Platform::Time::FrameCount()) + " " + event + " " + sender.Name() +
               " " + c.Collider()->GetSceneObject().Name();
    };
}

class Collide2DEventsTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // One physics step per frame.
        Platform::Time::FixedDeltaTime(1.0F / 60.0F);
        Collide2DEvents::OnOnCollisionEnter.Add(onEnter.Callback());
        Collide2DEvents::OnOnCollisionStay.Add(onStay.Callback());
        Collide2DEvents::OnOnCollisionExit.Add(onExit.Callback());
    }
    void TearDown() override {
        // The events are static and outlast the fixture; a note left on them would be called in a
        // later test after it is destroyed.
        Collide2DEvents::OnOnCollisionEnter.Remove(onEnter.Callback());
        Collide2DEvents::OnOnCollisionStay.Remove(onStay.Callback());
        Collide2DEvents::OnOnCollisionExit.Remove(onExit.Callback());
        WorldTest::TearDown();
    }

    // Declared before the notes that write into it, so it is made first and destroyed last.
    Tests::EventLog log2d;
    Relay onEnter{log2d, Noting("Enter")};
    Relay onStay{log2d, Noting("Stay")};
    Relay onExit{log2d, Noting("Exit")};
};

TEST_F(Collide2DEventsTest, RelaysEnterAStayEveryStepWhileOverlappingAndExit) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.AddComponent<Platform::BoxCollider2D>().Size({1.0F, 4.0F});
    // Only the wall carries a relay, so a contact gives one line, with the wall as sender.
    wall.AddComponent<Collide2DEvents>();
    // A trigger it passes through first is no collision: nothing is relayed for it.
    SceneObject& zone = SceneObject::Create("Zone");
    zone.GetTransform().Position({-1.5F, 0.0F, 0.0F});
    auto& trigger = zone.AddComponent<Platform::BoxCollider2D>();
    trigger.Size({0.5F, 4.0F});
    trigger.IsTrigger(true);
    SceneObject& ball = SceneObject::Create("Ball");
    ball.GetTransform().Position({-2.0F, 0.0F, 0.0F});
    ball.AddComponent<Platform::CircleCollider2D>().Radius(0.25F);
    ball.AddComponent<Platform::Rigidbody2D>().Velocity({6.0F, 0.0F});

    // 0.1 per step: overlapping the wall from x = -0.7 to x = 0.7.
    Frames(40);
    // After frame n the ball's centre is at -2 + 0.1 n, and it touches within 0.5 + 0.25 = 0.75 of
    // the wall's middle: frame 12 gives -0.8, still clear, and frame 13 gives -0.7.
    std::vector<std::string> expected = {"13 Enter Wall Ball"};
    for (int frame = 14; frame <= 27; ++frame) {
        expected.push_back(std::to_string(frame) + " Stay Wall Ball");
    }
    expected.push_back("28 Exit Wall Ball");
    EXPECT_EQ(log2d.Entries(), expected);
}

}  // namespace
}  // namespace GameTests
