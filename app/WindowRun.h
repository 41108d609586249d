#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/KeyShortcuts.h"
#include "app/RunInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/RealTimeDriver.h"
#include "platform/uidraw/UiOverlay.h"

namespace App {

// The authored scene in a window at the target frame rate, until the window is closed (or for
// --seconds). A run that records its clicks or replays a recorded run steps by the headless
// step, paced to the wall clock, so that it plays as its headless replay does; a replay ends
// after the recorded frames and takes no clicks but its own. A run a program drives (a test
// clicking through the window's events) can go back to back instead, leave undrawn the frames
// it does not look at and read back those it does.
class WindowRun {
public:
    // The window, its GL context and its interface; nullptr, with the reason printed, when they
    // cannot be had, so the caller can run headless instead.
    static std::unique_ptr<WindowRun> Open();
    // Ends the run with the platform's one reset, before the window closes.
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Starts the run: its input, then the main scene. False, with the reason printed, when the
    // replay file or the content does not load. BackToBack, never asked for on the command
    // line, is for runs a program drives rather than a person: every frame the headless step,
    // straight after the last one, without waiting for the clock or the display.
    bool Start(const Options& options, Platform::RealTimeDriver::Pacing pacing =
                                           Platform::RealTimeDriver::Pacing::WallClock);
    // Whether a frame is drawn. A run a program drives may leave the frames it does not look at
    // undrawn: such a frame runs as a headless one does (the same run, nothing gathered to
    // draw) and the window goes on showing the frame drawn last.
    enum class Frame {
        Shown,
        // Shown, and read back just before, for Screenshot().
        Captured,
        Undrawn,
    };
    // Handles the window's events (the pointer's clicks come in here), then runs and shows one
    // frame; false, without a frame, once the run's length is over or the window was asked to
    // close. A replayed click without its target is a ContentError.
    bool RunFrame(Frame frame = Frame::Shown);
    // After the last frame: the replay's last clicks, the input record written (a
    // Platform::Error when it cannot be) and the closing line.
    void Finish();

    // The window's drawable surface, which the interface fits itself to.
    Platform::RenderViewport Viewport() const { return window_->Viewport(); }
    // The frame last captured, as the window showed it; empty before the first.
    const Platform::PixelImage& Screenshot() const { return screenshot_; }

private:
    WindowRun(std::unique_ptr<Platform::Window> window,
              std::unique_ptr<Platform::GlBackend> backend);

    // Members go in reverse: the keys and the interface before the renderer, all before the
    // window.
    std::unique_ptr<Platform::Window> window_;
    // The renderer's backend, set before the renderer takes it.
    Platform::GlBackend* gl_;
    std::unique_ptr<Platform::Renderer> renderer_;
    std::unique_ptr<Platform::UiOverlay> ui_;
    std::unique_ptr<KeyShortcuts> keys_;
    std::unique_ptr<RunInput> input_;
    std::optional<Platform::RealTimeDriver> driver_;
    // When the run ends by itself: --seconds or the replay's frames; nullopt for the player.
    std::optional<float> seconds_;
    std::optional<int32_t> frames_;
    bool backToBack_ = false;
    Platform::PixelImage screenshot_;
};

// Plays the main scene in a window. Nullopt, with the reason printed, when no window can be
// opened, so the caller can run headless instead; otherwise the process exit status.
std::optional<int> RunWindow(const Options& options);

}  // namespace App
