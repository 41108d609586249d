/*
 * Drives a MoveComponent frame by frame and checks where its object ends up, which way it faces
 * and when arrival is reported. It is driven in two ways: StepCaller calls the per-frame steps
 * itself and records their finished flags, or a single command such as MoveToPoint or FollowObject
 * leaves the component to run by itself and raise OnArrived, which ArrivalLog notes by frame
 * number. A position requested in one frame is seen in the next, so the expected counts are one
 * frame later than distance divided by step length.
 */
#include "framework/units/MoveComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/math/Quat.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "tests/framework/units/UnitsWorld.h"
#include "tests/support/scenarios/Unit.h"

namespace UnitsTests {
namespace {

using Platform::Quat;
using Platform::SceneObject;
using Platform::Vec3;
using VORKEngine::MoveComponent;

// Calls the per-frame steps of its object's MoveComponent each frame, as unit behaviours do,
// and notes what they reported.
class StepCaller : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(StepCaller, ::Platform::SceneComponent)

    Vec3 target;
    bool move = true;
    bool rotate = false;
    std::vector<bool> arrived;
    std::vector<bool> facing;

protected:
    // Each flag is stored right after the call that set it, because both steps write to the same
    // local. With move and rotate both on, the move step runs first.
    void Update() override {
        auto& mover = *GetComponent<MoveComponent>();
        bool finished = false;
        if (move) {
            mover.MoveToPointUpdate(target, finished);
            arrived.push_back(finished);
        }
        if (rotate) {
            mover.RotateToPointUpdate(target, finished);
            facing.push_back(finished);
        }
    }
};

// No fields are described, since the tests set target, move and rotate directly on the component.
void StepCaller::Describe(Platform::TypeBuilder<StepCaller>& t) {
    t.Name("UnitsTests.StepCaller");
}

// The frames in which OnArrived was raised.
struct ArrivalLog {
    std::vector<int32_t> frames;
    void Arrived(MoveComponent& /*mover*/) { frames.push_back(Platform::Time::FrameCount()); }
};

// A quaternion and its negation stand for the same rotation, hence the absolute value. The limit
// lets through a difference of about half a degree: 2 * acos(0.99999) is roughly 0.51 degrees.
bool SameRotation(Quat a, Quat b) {
    return std::abs(Quat::Dot(a, b)) > 0.99999F;
}

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One physics step per frame, so a move requested in one frame shows in the next.
class MoveComponentTest : public UnitsWorld {
protected:
    void SetUp() override {
        UnitsWorld::SetUp();
        // The frame numbers expected in these tests rest on this step: at 6 units per second, 1
        // unit takes ten requests. Changing it shifts them.
        Platform::Time::FixedDeltaTime(1.0F / 60.0F);
    }

    // A unit on a kinematic body: 6 units per second is 0.1 per frame, and a rotate speed of 6
    // turns a tenth of what is left each frame.
    static MoveComponent& Unit(Vec3 position, Quat rotation = Quat::Identity()) {
        SceneObject& object = SceneObject::Create("Unit");
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return Tests::Scenarios::AddMover(object, 6.0F, 6.0F, 0.1F);
    }

    // Puts the caller on the mover's own object, where its Update looks the component up. The
    // returned reference lets a test read the recorded flags after the frames have run.
    static StepCaller& Steps(MoveComponent& mover, Vec3 target, bool move, bool rotate) {
        auto& caller = mover.GetSceneObject().AddComponent<StepCaller>();
        caller.target = target;
        caller.move = move;
        caller.rotate = rotate;
        return caller;
    }

    static Vec3 PositionOf(const MoveComponent& mover) { return mover.GetTransform().Position(); }
    static Quat RotationOf(const MoveComponent& mover) { return mover.GetTransform().Rotation(); }

    // The test framework builds a new fixture for each test, so this log starts empty every time.
    ArrivalLog arrivals;
};

TEST_F(MoveComponentTest, StartsStandingAtFullSpeedFactorAndIsLoadedFromContent) {
    SceneObject& object = LoadObject(
        Object("Unit", Component("VORKEngine.MoveComponent",
                                 R"({"moveSpeed": 3, "rotateSpeed": 4, "speedFactor": 0.5})")));
    const auto& mover = *object.GetComponent<MoveComponent>();
    EXPECT_EQ(mover.moveSpeed, 3.0F);
    EXPECT_EQ(mover.rotateSpeed, 4.0F);
    EXPECT_EQ(mover.SpeedFactor(), 0.5F);
    EXPECT_EQ(mover.GetState(), MoveComponent::State::Stand);
    EXPECT_EQ(Unit(Vec3::Zero()).SpeedFactor(), 1.0F);
}

TEST_F(MoveComponentTest, MoveStepGoesSpeedTimesFactorPerFrameAndStopsOnTheTarget) {
    struct Case {
        float speedFactor;
        // After five frames: four requests applied, the fifth waits for the next step.
        float xAfterFiveFrames;
    };
    // Four applied requests of 0.1 * factor give 0.4, 0.2 and 0.
    for (const Case c : {Case{1.0F, 0.4F}, Case{0.5F, 0.2F}, Case{0.0F, 0.0F}}) {
        SCOPED_TRACE(c.speedFactor);
        MoveComponent& mover = Unit(Vec3::Zero());
        mover.SpeedFactor(c.speedFactor);
        Steps(mover, {1.0F, 0.0F, 0.0F}, true, false);
        Frames(5);
        ExpectNear(PositionOf(mover), {c.xAfterFiveFrames, 0.0F, 0.0F});
        Platform::Destroy(mover.GetSceneObject());
    }

    MoveComponent& mover = Unit(Vec3::Zero());
    auto& steps = Steps(mover, {1.0F, 0.0F, 0.0F}, true, false);
    Frames(30);
    // The tight tolerance shows that the last step ends on the target and does not run past it.
    ExpectNear(PositionOf(mover), {1.0F, 0.0F, 0.0F}, 1e-6F);
    // The tenth request reaches the target; the body is there in frame 11.
    std::vector<bool> expected(30, true);
    // Entries 0 to 9 belong to frames 1 to 10, so the first true, entry 10, is frame 11.
    std::fill(expected.begin(), expected.begin() + 10, false);
    EXPECT_EQ(steps.arrived, expected);
}

TEST_F(MoveComponentTest, WithoutSpeedNothingMovesOrTurnsButArrivalIsStillReported) {
    struct Case {
        Vec3 target;
        bool arrived;
    };
    // Arrival depends on the distance left, not on having moved: 0.05 away counts as arrived from
    // the first frame, 1 away does not. Both targets lie along x while the unit looks along z, so
    // with no turning it never faces them.
    for (const Case c : {Case{{0.05F, 0.0F, 0.0F}, true}, Case{{1.0F, 0.0F, 0.0F}, false}}) {
        SCOPED_TRACE(c.target.x);
        MoveComponent& mover = Unit(Vec3::Zero());
        mover.SpeedFactor(0.0F);
        auto& steps = Steps(mover, c.target, true, true);
        Frames(3);
        EXPECT_EQ(PositionOf(mover), Vec3::Zero());
        EXPECT_TRUE(SameRotation(RotationOf(mover), Quat::Identity()));
        EXPECT_EQ(steps.arrived, std::vector<bool>(3, c.arrived));
        EXPECT_EQ(steps.facing, std::vector<bool>(3, false));
        Platform::Destroy(mover.GetSceneObject());
    }
}

TEST_F(MoveComponentTest, ATargetAtTheUnitsOwnPositionIsReachedAndFacedAtOnce) {
    // With the target on the unit there is no direction to look in. Starting from a turned pose
    // shows that the rotation is kept and not reset to identity.
    const Quat turned = Quat::Euler(0.0F, 90.0F, 0.0F);
    MoveComponent& mover = Unit({2.0F, 0.0F, 3.0F}, turned);
    auto& steps = Steps(mover, {2.0F, 0.0F, 3.0F}, true, true);
    Frames(3);
    EXPECT_EQ(steps.arrived, std::vector<bool>(3, true));
    EXPECT_EQ(steps.facing, std::vector<bool>(3, true));
    EXPECT_TRUE(SameRotation(RotationOf(mover), turned));
}

TEST_F(MoveComponentTest, TurnCoversAFractionOfWhatIsLeftEachFrameAboutAllAxes) {
    struct Case {
        Quat start;
        Vec3 target;
        Vec3 forward;
    };
    // Each component of a unit vector pointing halfway between up and ahead: 0.5 + 0.5 = 1 under
    // the root.
    const float half = std::sqrt(0.5F);
    const Quat sixty = Quat::AngleAxis(60.0F, Vec3::Up());
    const std::vector<Case> cases = {
        {Quat::Identity(), {10.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}},
        // Above and ahead: the unit tilts up.
        {Quat::Identity(), {0.0F, 5.0F, 5.0F}, {0.0F, half, half}},
        {Quat::Identity(), {0.0F, 0.0F, -10.0F}, {0.0F, 0.0F, -1.0F}},
        // The same start written as the negated quaternion: the turn ends on -look.
        {{-sixty.x, -sixty.y, -sixty.z, -sixty.w}, {10.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        MoveComponent& mover = Unit(Vec3::Zero(), c.start);
        auto& steps = Steps(mover, c.target, false, true);
        // Two frames show exactly one applied turn, the one requested in the first frame.
        Frames(2);
        // The unit stands at the origin, so the target position is also the direction to it.
        const Quat look = Quat::LookRotation(c.target);
        EXPECT_TRUE(SameRotation(RotationOf(mover), Quat::Lerp(c.start, look, 0.1F)));
        // Each turn leaves nine tenths of the rest, so the unit closes in on the direction without
        // a last full step. After 400 frames the remainder is far below the tolerance, and the
        // facing flag must have gone from false to true.
        Frames(400);
        ExpectNear(RotationOf(mover).Forward(), c.forward, 1e-3F);
        EXPECT_FALSE(steps.facing.front());
        EXPECT_TRUE(steps.facing.back());
        EXPECT_EQ(PositionOf(mover), Vec3::Zero());
        Platform::Destroy(mover.GetSceneObject());
    }
}

TEST_F(MoveComponentTest, AutonomousMoveTurnsOnTheWayAndRaisesArrivedEveryFrameUntilStopped) {
    MoveComponent& mover = Unit(Vec3::Zero());
    mover.OnArrived.Add<&ArrivalLog::Arrived>(&arrivals);
    mover.MoveToPoint({1.0F, 0.0F, 0.0F});
    EXPECT_EQ(mover.GetState(), MoveComponent::State::Move);
    Frames(3);
    // Turning and moving go on together: after three frames the unit has begun to turn towards x
    // but is still on its way.
    EXPECT_FALSE(SameRotation(RotationOf(mover), Quat::Identity()));
    Frames(9);
    // Requested in frame 10, there in frame 11.
    EXPECT_EQ(arrivals.frames, (std::vector<int32_t>{11, 12}));

    // Until this call the event comes again in every frame spent at the target. The log staying at
    // two entries shows that Stop ends that.
    mover.Stop();
    Frames(2);
    EXPECT_EQ(mover.GetState(), MoveComponent::State::Stand);
    EXPECT_EQ(arrivals.frames.size(), 2U);

    // A new command only changes the target.
    mover.MoveToPoint({1.0F, 0.0F, 1.0F});
    // Replaces the target before a frame has run. The unit stands at x = 1, so 0.5 along z takes
    // five steps and ten frames are enough.
    mover.MoveToPoint({1.0F, 0.0F, 0.5F});
    Frames(10);
    ExpectNear(PositionOf(mover), {1.0F, 0.0F, 0.5F}, 1e-6F);
}

TEST_F(MoveComponentTest, AutonomousMoveTurnsOnlyWhenAtLeastAQuarterOfAStepAway) {
    struct Case {
        float distance;
        bool turns;
    };
    // A step is 0.1, so a quarter of it is 0.025: 0.02 lies below and leaves the rotation alone,
    // 0.03 lies above and turns the unit.
    for (const Case c : {Case{0.02F, false}, Case{0.03F, true}}) {
        SCOPED_TRACE(c.distance);
        MoveComponent& mover = Unit(Vec3::Zero());
        // A log of its own for each case, so the frames of the first do not mix with those of the
        // second.
        ArrivalLog log;
        mover.OnArrived.Add<&ArrivalLog::Arrived>(&log);
        // The frame count runs on from one case to the next, so the expected frames are taken
        // relative to it.
        const int32_t first = Platform::Time::FrameCount() + 1;
        mover.MoveToPoint({c.distance, 0.0F, 0.0F});
        Frames(3);
        EXPECT_EQ(SameRotation(RotationOf(mover), Quat::Identity()), !c.turns);
        ExpectNear(PositionOf(mover), {c.distance, 0.0F, 0.0F}, 1e-6F);
        // Within 0.065 from the start.
        EXPECT_EQ(log.frames, (std::vector<int32_t>{first, first + 1, first + 2}));
        Platform::Destroy(mover.GetSceneObject());
    }
}

TEST_F(MoveComponentTest, AutonomousRotateRaisesArrivedOnceFacing) {
    MoveComponent& mover = Unit(Vec3::Zero());
    mover.OnArrived.Add<&ArrivalLog::Arrived>(&arrivals);
    mover.RotateToPoint({0.0F, 0.0F, -5.0F});
    // The target is straight behind, which makes this a half turn and keeps the first arrival well
    // away from the start.
    Frames(400);
    // Facing from some frame on, and from then on every frame.
    ASSERT_FALSE(arrivals.frames.empty());
    const int32_t first = arrivals.frames.front();
    EXPECT_GT(first, 10);
    // One entry for each frame from first to 400, both included. First = 100, for example, would
    // give 301.
    EXPECT_EQ(arrivals.frames.size(), static_cast<size_t>(400 - first + 1));
    ExpectNear(RotationOf(mover).Forward(), {0.0F, 0.0F, -1.0F}, 1e-3F);
    EXPECT_EQ(PositionOf(mover), Vec3::Zero());
}

TEST_F(MoveComponentTest, FollowKeepsTheRangeWithoutTurning) {
    SceneObject& leader = SceneObject::Create("Leader");
    leader.GetTransform().Position({5.0F, 0.0F, 0.0F});
    MoveComponent& mover = Unit(Vec3::Zero());
    mover.OnArrived.Add<&ArrivalLog::Arrived>(&arrivals);
    // The mover stops 2 short of the leader, at x = 5 - 2 = 3. That takes 30 steps, and arrival in
    // frames 31 to 40 makes ten entries.
    mover.FollowObject(leader, 2.0F);
    EXPECT_EQ(mover.GetState(), MoveComponent::State::Follow);
    Frames(40);
    ExpectNear(PositionOf(mover), {3.0F, 0.0F, 0.0F}, 1e-5F);
    // Requested in frame 30, there in frame 31.
    ASSERT_FALSE(arrivals.frames.empty());
    EXPECT_EQ(arrivals.frames.front(), 31);
    EXPECT_EQ(arrivals.frames.size(), 10U);
    EXPECT_TRUE(SameRotation(RotationOf(mover), Quat::Identity()));

    // It goes after a leader that moves on, and stands once the leader is gone.
    leader.GetTransform().Position({3.0F, 0.0F, 4.0F});
    // The leader is now 4 away along z, so keeping the range of 2 takes 20 steps and ends at z =
    // 2.
    Frames(30);
    ExpectNear(PositionOf(mover), {3.0F, 0.0F, 2.0F}, 1e-5F);
    Platform::Destroy(leader);
    // The log still holds the arrivals at the living leader. It is cleared so that an entry made
    // after the leader's destruction would show.
    arrivals.frames.clear();
    Frames(3);
    EXPECT_TRUE(arrivals.frames.empty());
    ExpectNear(PositionOf(mover), {3.0F, 0.0F, 2.0F}, 1e-5F);
}

TEST_F(MoveComponentTest, FollowingFromWithinTheRangeArrivesEveryFrameWithoutMoving) {
    SceneObject& leader = SceneObject::Create("Leader");
    leader.GetTransform().Position({1.0F, 0.0F, 0.0F});
    MoveComponent& mover = Unit(Vec3::Zero());
    mover.OnArrived.Add<&ArrivalLog::Arrived>(&arrivals);
    // At a distance of 1 the mover is already inside the range of 2. It neither backs off to the
    // full range nor waits for a move before reporting arrival.
    mover.FollowObject(leader, 2.0F);
    Frames(3);
    EXPECT_EQ(arrivals.frames, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(PositionOf(mover), Vec3::Zero());
}

TEST_F(MoveComponentTest, AutonomousModeRunsOnlyWhileEnabled) {
    MoveComponent& mover = Unit(Vec3::Zero());
    mover.OnArrived.Add<&ArrivalLog::Arrived>(&arrivals);
    mover.MoveToPoint({0.0F, 0.0F, 0.5F});
    // Disabling holds the command back without dropping it: the target given before is reached
    // once the component is enabled again, with no second MoveToPoint.
    mover.Enabled(false);
    Frames(10);
    EXPECT_EQ(PositionOf(mover), Vec3::Zero());
    EXPECT_TRUE(arrivals.frames.empty());
    mover.Enabled(true);
    Frames(10);
    ExpectNear(PositionOf(mover), {0.0F, 0.0F, 0.5F}, 1e-6F);
    EXPECT_FALSE(arrivals.frames.empty());
}

TEST_F(MoveComponentTest, StepsWithoutABodyAreRefused) {
    // Made without the Unit helper, so that the object has no Rigidbody when the step is called.
    auto& mover = SceneObject::Create("Unit").AddComponent<MoveComponent>();
    bool finished = false;
    try {
        mover.MoveToPointUpdate(Vec3::One(), finished);
        FAIL() << "no error";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "MoveComponent of 'Unit' needs a Rigidbody on its object");
    }
    // A body added later is found.
    mover.GetSceneObject().AddComponent<Platform::Rigidbody>().IsKinematic(true);
    // The same component that has just thrown must now work, so a failed lookup of the body must
    // not be remembered.
    mover.RotateToPointUpdate(Vec3::One(), finished);
    EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace UnitsTests
