/*
 * Provides the fixture for tests of pop-up windows and their queue. Window builds an inactive
 * object with an animator and a PopUpWindow, and all windows of a test share the one controller
 * made in SetUp. What the windows do comes back through a single log: the authored OnShowed call
 * reaches it through the probe, and the queue's static events through the two notes. SetUp has to
 * run before Window, which uses both probe and controller.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/presentation/ui/PopUpWindow.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/DataAsset.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/AuthoredEvent.h"
#include "tests/framework/presentation/SoundWorld.h"
#include "tests/support/recording/EventLog.h"
#include "tests/support/recording/EventNote.h"

namespace UiTests {

using Platform::SceneObject;
using VORKEngine::UI::PopUpWindow;

// What authored window callbacks call: Heard writes its argument, CloseWindow closes the
// window it is told of.
class WindowProbe : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(WindowProbe, ::Platform::SceneComponent)

    void Heard(const std::string& argument) { log->Add(argument); }
    // The target has to be set in window by the test beforehand; it is null by default and is not
    // checked here.
    void CloseWindow() { window->Close(); }

    Tests::EventLog* log = nullptr;
    PopUpWindow* window = nullptr;
};

// Inline because the definition sits in a header that several test sources may include. The method
// names given here are the ones authored calls use, such as "Heard" in Window.
inline void WindowProbe::Describe(Platform::TypeBuilder<WindowProbe>& t) {
    t.Name("Tests.Ui.WindowProbe")
        .Method<&WindowProbe::Heard>("Heard")
        .Method<&WindowProbe::CloseWindow>("CloseWindow");
}

// Windows as content makes them: an inactive object with an animator whose closing clip ends
// with CloseAnimationIsEnd. The queue's events are written to the log as "added 2 B".
class WindowWorld : public SoundTests::SoundWorld {
protected:
    static constexpr float CLIP_LENGTH = 0.25F;

    void SetUp() override {
        SoundWorld::SetUp();
        (void)Platform::TypeOf<WindowProbe>();
        // These events belong to the class and not to one window, so they outlast a test. TearDown
        // takes the notes off again, as they are members of this fixture and die with it.
        PopUpWindow::QueueItemAdded.Add(added.Callback());
        PopUpWindow::QueueItemRemoved.Add(removed.Callback());
        probe = &SceneObject::Create("Probe").AddComponent<WindowProbe>();
        // Heard writes through this pointer without a check, so it is set before a window can call
        // the probe.
        probe->log = &log;
        controller = &Controller();
    }
    void TearDown() override {
        PopUpWindow::QueueItemAdded.Remove(added.Callback());
        PopUpWindow::QueueItemRemoved.Remove(removed.Callback());
        SoundWorld::TearDown();
    }

    // Says "showed <name>" through its authored callbacks.
    PopUpWindow& Window(const std::string& name, bool dependsOnQueue = true) {
        SceneObject& object = SceneObject::Create(name);
        // The window is returned still inactive, so a test can adjust its fields before it is
        // first shown.
        object.SetActive(false);
        auto& animator = object.AddComponent<Platform::Animator>();
        animator.Controller(controller);
        auto& window = object.AddComponent<PopUpWindow>();
        window.animator = animator;
        window.autoDeactivate = true;
        window.isDependsOnQueue = dependsOnQueue;
        // Target, method name and argument: for a window named "A" this calls Heard with "showed
        // A" on the probe.
        window.OnShowed.calls.push_back({probe, "Heard", "showed " + name});
        return window;
    }

    static std::string State(const PopUpWindow& window) {
        return window.animator->CurrentStateName();
    }
    static bool Triggered(const PopUpWindow& window, const std::string& trigger) {
        return window.animator->IsTriggerSet(trigger);
    }
    static bool Active(const PopUpWindow& window) { return window.GetSceneObject().ActiveSelf(); }

    Tests::EventLog log;
    WindowProbe* probe = nullptr;
    Platform::AnimatorController* controller = nullptr;

private:
    static std::string Note(const char* what, int32_t count, PopUpWindow& window) {
        return std::string(what) + " " + std::to_string(count) + " " +
               window.GetSceneObject().Name();
    }

    // "Hidden" first, as a window's object is before it ever shows.
    static Platform::AnimatorController& Controller() {
        // Makes one named clip of 0.25 seconds. Its events are given with a time inside the clip,
        // and the closing one uses CLIP_LENGTH itself, so it falls on the very end.
        auto clip = [](const char* name, std::vector<Platform::AnimationEvent> events) {
            auto& made = Platform::DataAsset::CreateInstance<Platform::AnimationClip>();
            made.Name(name);
            made.length = CLIP_LENGTH;
            made.events = std::move(events);
            return Platform::Ref<Platform::AnimationClip>(made);
        };
        auto& made = Platform::DataAsset::CreateInstance<Platform::AnimatorController>();
        made.Name("Window");
        made.layers.push_back(
            {"Base",
             "Hidden",
             {{"Hidden", clip("Hidden", {})},
              {"Open", clip("Open", {})},
              {"Opened", clip("Opened", {})},
              {"Close", clip("Close", {{CLIP_LENGTH, "CloseAnimationIsEnd", ""}})}},
             {{"", "Open", "Open", 0.0F}, {"", "Close", "Close", 0.0F}}});
        return made;
    }

    // Both notes write to log, which is declared earlier in the class and is therefore constructed
    // before them.
    Tests::EventNote<int32_t, PopUpWindow&> added{
        log, [](int32_t count, PopUpWindow& window) { return Note("added", count, window); }};
    Tests::EventNote<int32_t, PopUpWindow&> removed{
        log, [](int32_t count, PopUpWindow& window) { return Note("removed", count, window); }};
};

}  // namespace UiTests
