/*
 * Writes controllers and clips as JSON files, loads them through Content and checks what an
 * Animator makes of them. The fixture puts two clips, Idle and Hit, into a temporary folder and
 * makes that folder the content root; the tests then add controllers whose states refer to the
 * clips by path. Good assets are played for a few frames and compared with positions worked out by
 * hand. Bad ones must throw a ContentError that points at the exact place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/platform/animation/AnimationTest.h"

namespace AnimationTests {
namespace {

// Content in a folder of the test's own.
class AnimatorContentTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The folder carries the running test's name, so tests of this fixture do not share files.
        // Removing it first clears what an aborted run may have left behind.
        folder_ = std::filesystem::temp_directory_path() / "siege-animation-tests" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        Platform::Content::SetRoot(folder_.string());
        // Each of the three position curves has a single key of 0, so Idle holds Panel at the
        // origin for its whole length.
        Write("animations/Idle", R"({"type": "Platform.AnimationClip", "fields": {
            "length": 2, "loop": true,
            "tracks": [{"path": "Panel", "property": "LocalPosition", "curves": [
                {"keys": [{"time": 0, "value": 0}]}, {"keys": [{"time": 0, "value": 0}]},
                {"keys": [{"time": 0, "value": 0}]}]}]}})");
        // Hit moves Panel's x from 0 to 1 in half a second. Both tangents equal the average slope,
        // 1 / 0.5 = 2, so the curve is a straight line and x is 0.5 at 0.25 s, when the event
        // sends "struck" to Mark.
        Write("animations/Hit", R"({"type": "Platform.AnimationClip", "fields": {
            "length": 0.5,
            "tracks": [{"path": "Panel", "property": "LocalPosition", "curves": [
                {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                          {"time": 0.5, "value": 1, "inTangent": 2}]},
                {"keys": [{"time": 0, "value": 0}]}, {"keys": [{"time": 0, "value": 0}]}]}],
            "events": [{"time": 0.25, "method": "Mark", "argument": "struck"}]}})");
    }
    void TearDown() override {
        AnimationTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    void Write(const std::string& path, const std::string& text) const {
        // The path is a content path without its extension. Parent folders are made first because
        // an ofstream does not create them, and the temporary stream closes at the end of its
        // statement, so the text is on disk before a load reads it.
        const std::filesystem::path file = folder_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The file's path as Content spells it, to compare with ContentError::File.
    std::string File(const std::string& path) const { return Platform::Content::FilePath(path); }

    // Takes the transitions as a JSON array and splices it into a one-layer controller. Idle is
    // the default state although Open is listed first, so a test can tell the two rules apart. The
    // trigger "Hit" needs no parameter entry, while Salt is declared a Float, which makes it a
    // wrong name for a trigger.
    static std::string DoorController(const std::string& transitions) {
        return R"({"type": "Platform.AnimatorController", "fields": {
            "parameters": [{"name": "Salt", "type": "Float", "defaultFloat": 0.5}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Open", "clip": {"asset": "animations/Idle"}},
                {"name": "Idle", "clip": {"asset": "animations/Idle"}},
                {"name": "Hit", "clip": {"asset": "animations/Hit"}, "speed": 2}],
              "transitions": )" +
               transitions + "}]}}";
    }

private:
    std::filesystem::path folder_;
};

TEST_F(AnimatorContentTest, AnAuthoredControllerAndItsClipsPlayOnALoadedObject) {
    Write("controllers/Door", DoorController(R"([{"to": "Hit", "trigger": "Hit"}])"));
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Door", "children": [{"name": "Panel"}], "components": [
            {"type": "Tests.Animation.EventProbe"},
            {"type": "Platform.Animator",
             "fields": {"controller": {"asset": "controllers/Door"}}}]}]})",
                                                                  "scenes/Door");
    SceneObject& door = scene.RootAt(0);
    Animator& animator = *door.GetComponent<Animator>();
    const Platform::Transform& panel = door.GetTransform().GetChild(0);

    // No frame has run yet, so the load itself must have put the animator into its default state.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetFloat("Salt"), 0.5F);
    std::vector<std::string> names;
    for (const auto& clip : animator.AnimationClips()) {
        names.push_back(clip->Name() + " " + std::to_string(clip->length));
    }
    // The list has one entry per state, in state order, so the clip shared by Open and Idle
    // appears twice. The JSON gives the clips no name; the expected names are the last part of
    // their asset paths.
    EXPECT_EQ(names, (std::vector<std::string>{"Idle 2.000000", "Idle 2.000000", "Hit 0.500000"}));

    animator.SetTrigger("Hit");
    // Eight frames of 1/60 s at speed 2 bring the clip to 0.267 s, just past the event at 0.25 s.
    // After seven it would be at 0.233 s and nothing would have been heard.
    Frames(8);
    EXPECT_EQ(animator.CurrentStateName(), "Hit");
    EXPECT_EQ(door.GetComponent<EventProbe>()->heard.Entries(), std::vector<std::string>{"struck"});
    // Hermite at s = 8 / 60 * 2 / 0.5 with both tangents 2 over the half-second key span.
    const float s = 8.0F / 60 * 2 / 0.5F;
    // The groups are h01 times the end value 1, then h10 and h11, each times tangent 2 and span
    // 0.5, which is 1. h00 drops out because the start value is 0. The sum reduces to s, so x is
    // about 0.533.
    const float expected =
        (3 * s * s - 2 * s * s * s) + (s * s * s - 2 * s * s + s) + (s * s * s - s * s);
    EXPECT_NEAR(panel.LocalPosition().x, expected, 1e-5F);
}

TEST_F(AnimatorContentTest, BadAssetsFailTheLoadNamingTheFileAndThePlace) {
    // The place is a slash-separated path into the JSON with zero-based indexes. The failing file
    // is the one that holds the bad reference: a state naming an absent clip is reported against
    // the controller, not against the clip.
    struct Case {
        const char* what;
        const char* path;
        std::string text;
        const char* failingFile;
        const char* place;
    };
    // Where a good entry comes before the bad one, the index has to skip it. Mark is known from
    // the EventProbe type registered in SetUp, so the clip with Mark and Mrak fails at events/1.
    const Case cases[] = {
        {"transition to a missing state", "controllers/Door",
         DoorController(R"([{"to": "Closed", "trigger": "Hit"}])"), "controllers/Door",
         "/fields/layers/0/transitions/0/to"},
        {"transition from a missing state", "controllers/Door",
         DoorController(R"([{"from": "Shut", "to": "Hit", "trigger": "Hit"}])"), "controllers/Door",
         "/fields/layers/0/transitions/0/from"},
        {"trigger on a float", "controllers/Door",
         DoorController(R"([{"to": "Hit", "trigger": "Salt"}])"), "controllers/Door",
         "/fields/layers/0/transitions/0/trigger"},
        {"missing default state", "controllers/Bad", R"({"type": "Platform.AnimatorController",
            "fields": {"layers": [{"defaultState": "Gone", "states": [
                {"name": "Idle", "clip": {"asset": "animations/Idle"}}]}]}})",
         "controllers/Bad", "/fields/layers/0/defaultState"},
        {"state without a clip", "controllers/Bad", R"({"type": "Platform.AnimatorController",
            "fields": {"layers": [{"states": [{"name": "Idle"}]}]}})",
         "controllers/Bad", "/fields/layers/0/states/0/clip"},
        {"state naming a missing clip", "controllers/Bad",
         R"({"type": "Platform.AnimatorController", "fields": {"layers": [{"states": [
            {"name": "Idle", "clip": {"asset": "animations/Gone"}}]}]}})",
         "controllers/Bad", "/fields/layers/0/states/0/clip"},
        {"event naming a method nobody has", "animations/Bad",
         R"({"type": "Platform.AnimationClip", "fields": {"events": [
            {"time": 0.5, "method": "Mark"}, {"time": 0.75, "method": "Mrak"}]}})",
         "animations/Bad", "/fields/events/1/method"},
        {"event past the end", "animations/Bad",
         R"({"type": "Platform.AnimationClip", "fields": {"length": 1,
            "events": [{"time": 1.5, "method": "Mark"}]}})",
         "animations/Bad", "/fields/events/0/time"},
        {"track with too few curves", "animations/Bad",
         R"({"type": "Platform.AnimationClip", "fields": {"tracks": [
            {"path": "Panel", "property": "LocalRotation", "curves": [{"keys": [{"time": 0}]}]}]}})",
         "animations/Bad", "/fields/tracks/0/curves"},
        {"keys out of order", "animations/Bad",
         R"({"type": "Platform.AnimationClip", "fields": {"tracks": [
            {"path": "", "property": "Active", "curves": [{"keys": [{"time": 1}, {"time": 0}]}]}]}})",
         "animations/Bad", "/fields/tracks/0/curves/0/keys/1"},
    };
    for (const Case& c : cases) {
        // Several cases write to the same path, so Content is reset to keep one case's load from
        // carrying over into the next.
        Platform::Content::Reset();
        Write(c.path, c.text);
        try {
            Platform::Content::LoadAsset(c.path);
            // Reached when the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Platform::ContentError& e) {
            EXPECT_EQ(e.File(), File(c.failingFile)) << c.what;
            EXPECT_EQ(e.Place(), c.place) << c.what << ": " << e.what();
        }
    }
}

TEST_F(AnimatorContentTest, ATrackOnAChildTheLoadedObjectDoesNotHaveFailsTheLoad) {
    // This controller loads well for a door with a Panel. Here the child is called Frame, which
    // shows only when the animator meets its object, so the error points at the component in the
    // scene.
    Write("controllers/Door", DoorController(R"([{"to": "Hit", "trigger": "Hit"}])"));
    try {
        Platform::Content::LoadSceneFromText(R"({"objects": [
            {"name": "Door", "children": [{"name": "Frame"}], "components": [
                {"type": "Platform.Animator",
                 "fields": {"controller": {"asset": "controllers/Door"}}}]}]})",
                                             "scenes/Door");
        ADD_FAILURE() << "loaded";
    } catch (const Platform::ContentError& e) {
        EXPECT_EQ(e.Place(), "/objects/0/components/0");
        EXPECT_NE(std::string(e.what()).find("drives 'Panel', which 'Door' does not have"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(AnimatorContentTest, ACloneFitsTheControllerToItsOwnChildren) {
    Write("controllers/Door", DoorController(R"([{"to": "Hit", "trigger": "Hit"}])"));
    Platform::Scene& scene = Platform::Content::LoadSceneFromText(R"({"objects": [
        {"name": "Door", "children": [{"name": "Panel"}], "components": [
            {"type": "Tests.Animation.EventProbe"},
            {"type": "Platform.Animator",
             "fields": {"controller": {"asset": "controllers/Door"}}}]}]})",
                                                                  "scenes/Door");
    SceneObject& copy = Platform::Instantiate(scene.RootAt(0));
    // Normalized time 1 is the end of Hit. The next frame steps beyond it, and since the clip does
    // not loop, Panel stays at the last key, x = 1.
    copy.GetComponent<Animator>()->Play("Hit", 0, 1);
    Frame();
    EXPECT_NEAR(copy.GetTransform().GetChild(0).LocalPosition().x, 1, 1e-5F);
    // The original is still in Idle, which holds its Panel at 0. A clone that drove the original's
    // child would have moved this one.
    EXPECT_EQ(scene.RootAt(0).GetTransform().GetChild(0).LocalPosition().x, 0);
}

}  // namespace
}  // namespace AnimationTests
