/*
 * Tests the MyDebug overlay: its frame-rate label, the console line it broadcasts, the panel
 * toggle and its survival across scene loads. The fixture hooks RecordLine into the static
 * ConsoleMessage event for the length of a test, so sent lines end up in sentLines. The first four
 * tests build the overlay in code, while the last loads it from scene text because it is about
 * what a load does. The rate label is refreshed by frames, so a frame must run before it is read.
 */
#include "framework/diagnostics/MyDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/RegisterDiagnosticsTypes.h"
#include "platform/content/Content.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

using Platform::SceneObject;
using Platform::Text;
using VORKEngine::Debuging::MyDebug;

namespace {

// Shared by the whole file because the bound handler is a free function without access to the
// fixture; SetUp empties it so that no test sees the lines of another.
std::vector<std::string> sentLines;

void RecordLine(const std::string& line) {
    sentLines.push_back(line);
}

class MyDebugTest : public Tests::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        sentLines.clear();
        MyDebug::ConsoleMessage.Add(
            Platform::Delegate<void(const std::string&)>::Bind<&RecordLine>());
    }
    void TearDown() override {
        // ConsoleMessage is static, so a handler left in it could outlive the test. The delegate
        // is bound anew here, so removal relies on two delegates bound to the same function being
        // equal.
        MyDebug::ConsoleMessage.Remove(
            Platform::Delegate<void(const std::string&)>::Bind<&RecordLine>());
        WorldTest::TearDown();
    }

    // An overlay whose labels are texts on its own object.
    static MyDebug& CreateOverlay() {
        SceneObject& object = SceneObject::Create("Overlay");
        MyDebug& overlay = object.AddComponent<MyDebug>();
        overlay.textFPS = object.AddComponent<Text>();
        overlay.textConsole = object.AddComponent<Text>();
        return overlay;
    }
};

TEST_F(MyDebugTest, ShowsTheMeanRateOfTheLast32FramesInRealTime) {
    struct Case {
        const char* name;
        std::vector<float> rates;
        float timeScale;
        const char* shown;
    };
    std::vector<float> window(32, 10.0F);
    window.push_back(40.0F);
    // The label shows the mean of the per-frame rates, not frames divided by total time: 50, 50,
    // 50, 50, 25 gives 225 / 5 = 45.00, whereas five frames in 0.12 seconds would give 41.67.
    const Case cases[] = {
        {"one frame", {60}, 1.0F, "fps: 60.00"},
        {"a slow last frame", {50, 50, 50, 50, 25}, 1.0F, "fps: 45.00"},
        // (31 * 10 + 40) / 32: the oldest of 33 frames has left the window.
        {"past the window", window, 1.0F, "fps: 10.94"},
        {"slowed time", {50, 50}, 0.5F, "fps: 50.00"},
        {"paused time", {50, 25}, 0.0F, "fps: 37.50"},
        // A frame without time has no rate and leaves the mean alone.
        {"a frame without time", {50, 0, 25}, 1.0F, "fps: 37.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // MyDebug keeps one instance and a later overlay removes its own object, so each case
        // starts from a reset run. The time scale is set after the reset and before the overlay
        // exists.
        Platform::RunState::Reset();
        Platform::Time::TimeScale(c.timeScale);
        const MyDebug& overlay = CreateOverlay();
        for (float rate : c.rates) {
            // A rate is turned into the length of its frame, and the guard maps rate 0 to a frame
            // of zero length instead of dividing by zero.
            Platform::FrameLoop::RunFrame(rate > 0.0F ? 1.0F / rate : 0.0F);
        }
        EXPECT_EQ(overlay.textFPS->text, c.shown);
    }
}

// A steady rate is written once, yet the label shows it every frame whoever wrote it between.
TEST_F(MyDebugTest, TheLabelShowsTheRateAfterAnyOtherTextAtASteadyRate) {
    MyDebug& overlay = CreateOverlay();
    Frames(3);
    EXPECT_EQ(overlay.textFPS->text, "fps: 60.00");
    overlay.textFPS->text = "overwritten";
    Frame();
    EXPECT_EQ(overlay.textFPS->text, "fps: 60.00");

    // Pointing the overlay at another label must also work at an unchanged rate, so the check for
    // an unchanged text cannot rest on the last rate alone.
    Text& other = overlay.GetSceneObject().AddComponent<Text>();
    overlay.textFPS = other;
    Frame();
    EXPECT_EQ(other.text, "fps: 60.00");
}

TEST_F(MyDebugTest, SendingBroadcastsTheConsoleLineEvenWhenEmptyAndClearsIt) {
    MyDebug& overlay = CreateOverlay();
    overlay.textConsole->text = "spawn rogue";
    overlay.Sendmessage();
    EXPECT_EQ(overlay.textConsole->text, "");
    overlay.Sendmessage();
    EXPECT_EQ(sentLines, (std::vector<std::string>{"spawn rogue", ""}));
}

TEST_F(MyDebugTest, CloseOpenTogglesAPanel) {
    MyDebug& overlay = CreateOverlay();
    SceneObject& panel = SceneObject::Create("Panel");
    overlay.CloseOpen(panel);
    EXPECT_FALSE(panel.ActiveSelf());
    overlay.CloseOpen(panel);
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(MyDebugTest, TheFirstOverlaySurvivesLoadsAndALaterOneRemovesItsOwnObject) {
    // The scene text names its components by type, so those types are made known before the first
    // load.
    VORKEngine::RegisterDiagnosticsTypes();
    (void)Platform::TypeOf<Text>();
    const std::string overlayScene = R"({"objects": [
        {"name": "Overlay", "components": [
            {"type": "Platform.Text", "id": "fps"},
            {"type": "VORKEngine.Debuging.MyDebug", "fields": {"textFPS": {"ref": "fps"}}}]},
        {"name": "Level"}]})";
    Platform::Content::LoadSceneFromText(overlayScene, "scenes/First");
    MyDebug& first = MyDebug::Instance();
    EXPECT_EQ(first.GetSceneObject().GetScene(), &Platform::SceneManager::PersistentScene());

    const Platform::Scene& second =
        Platform::Content::LoadSceneFromText(overlayScene, "scenes/Second");
    // The text describes two root objects, but the second overlay has removed its own, which
    // leaves only Level.
    ASSERT_EQ(second.RootCount(), 1U);
    EXPECT_EQ(second.RootAt(0).Name(), "Level");
    ASSERT_TRUE(first.IsAlive());
    EXPECT_EQ(&MyDebug::Instance(), &first);
    EXPECT_EQ(Platform::SceneManager::PersistentScene().RootCount(), 1U);

    // The text reference was resolved at load and moved along with the overlay, so the surviving
    // label still updates after the second load.
    Frame();
    EXPECT_EQ(first.textFPS->text, "fps: 60.00");
}

}  // namespace
