#include "game/locations/LocationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/locations/LocationWorld.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"
#include "tests/support/recording/HookRecorder.h"

namespace LocationTests {
namespace {

using Tests::Events;
using Tests::Hook;

// Two locations, the first active and the second authored inactive; what their roots hear of
// being switched on and off and what the manager announces go into one log.
class LocationManagerTest : public LocationWorld {
protected:
    void SetUp() override {
        LocationWorld::SetUp();
        first = &BuildLocation("First");
        second = &BuildLocation("Second");
        second->GetSceneObject().SetActive(false);
        for (Location* location : {first, second}) {
            auto& recorder = location->GetSceneObject().AddComponent<Tests::HookRecorder>();
            recorder.hears = Hook::OnEnable | Hook::OnDisable;
            recorder.WriteTo(log);
        }
        log.Clear();
    }
    void TearDown() override {
        if (manager != nullptr) {
            manager->OnLocationStarted.Remove(started.Callback());
        }
        LocationWorld::TearDown();
    }

    void Listen(LocationManager& locations) {
        manager = &locations;
        manager->OnLocationStarted.Add(started.Callback());
    }

    Tests::EventLog log;
    Tests::EventNote<Location&> started{
        log, [](Location& location) { return "started " + location.GetSceneObject().Name(); }};
    LocationManager* manager = nullptr;
    Location* first = nullptr;
    Location* second = nullptr;
};

// The location before goes off, the new one comes on, then the start is announced; the current
// one started again goes off and on again and is announced again.
TEST_F(LocationManagerTest, SwitchesOneLocationOnAtATimeAndAnnouncesEveryStart) {
    LocationManager& locations = Locations();
    Listen(locations);
    EXPECT_EQ(locations.Current(), nullptr);
    const struct {
        Location* start;
        Events heard;
    } steps[] = {
        {first, {"started First"}},
        {second, {"First.OnDisable", "Second.OnEnable", "started Second"}},
        {second, {"Second.OnDisable", "Second.OnEnable", "started Second"}},
        {first, {"Second.OnDisable", "First.OnEnable", "started First"}},
    };
    for (const auto& step : steps) {
        locations.StartLocation(*step.start);
        EXPECT_EQ(log.Take(), step.heard);
        EXPECT_EQ(locations.Current(), step.start);
    }
    EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
}

// An authored current location starts before the first frame, and only then.
TEST_F(LocationManagerTest, StartsTheAuthoredLocationBeforeTheFirstFrame) {
    SceneObject& object = SceneObject::Create("Locations");
    object.SetActive(false);
    auto& locations = object.AddComponent<LocationManager>();
    locations.current = second;
    object.SetActive(true);
    Listen(locations);
    EXPECT_EQ(log.Take(), Events{});
    Frame();
    EXPECT_EQ(log.Take(), (Events{"Second.OnEnable", "started Second"}));
    Frames(3);
    EXPECT_EQ(log.Take(), Events{});
}

// Without one, nothing starts until somebody asks.
TEST_F(LocationManagerTest, WithoutAnAuthoredLocationNothingStarts) {
    Listen(Locations());
    Frames(3);
    EXPECT_EQ(log.Take(), Events{});
    EXPECT_EQ(Locations().Current(), nullptr);
}

}  // namespace
}  // namespace LocationTests
