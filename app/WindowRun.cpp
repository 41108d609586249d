/*
 * Plays the main scene in a window, one frame per call. Open makes the window and its backend,
 * Start reads the input, loads the scene and picks the driver, RunFrame is repeated until it
 * returns false, and Finish closes the input and prints the summary. Start must succeed before
 * RunFrame or Finish, which use the input it creates. Within a frame, window events come first,
 * then replayed clicks, then the driver's tick and the swap. RunWindow goes through this whole
 * sequence and turns the outcome into an exit status.
 */
#include "app/WindowRun.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>

#include "app/KeyShortcuts.h"
#include "app/MainScene.h"
#include "platform/core/Errors.h"
#include "platform/journal/RunJournal.h"
#include "platform/scene/HeadlessDriver.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"

namespace App {

std::unique_ptr<WindowRun> WindowRun::Open() {
    std::string error;
    std::unique_ptr<Platform::Window> window = Platform::Window::Open({}, error);
    std::unique_ptr<Platform::GlBackend> backend;
    if (window) {
        backend = Platform::GlBackend::ForWindow(*window, error);
    }
    // Covers both failures, since without a window no backend is made; error holds the reason from
    // the step that failed.
    if (!backend) {
        std::fprintf(stderr, "siege: no window: %s; running headless\n", error.c_str());
        return nullptr;
    }
    const Platform::RenderViewport viewport = window->Viewport();
    std::printf("Window %d x %d pixels, %s\n", viewport.width, viewport.height,
                window->GlDescription().c_str());
    return std::unique_ptr<WindowRun>(new WindowRun(std::move(window), std::move(backend)));
}

// Members are initialised in the order the class declares them, so gl_ copies the pointer before
// renderer_ takes the backend. Declaring gl_ after renderer_ would leave it null.
WindowRun::WindowRun(std::unique_ptr<Platform::Window> window,
                     std::unique_ptr<Platform::GlBackend> backend)
    : window_(std::move(window)),
      gl_(backend.get()),
      renderer_(std::make_unique<Platform::Renderer>(std::move(backend))),
      ui_(std::make_unique<Platform::UiOverlay>(*window_, *renderer_)),
      keys_(std::make_unique<KeyShortcuts>(*window_)) {}

WindowRun::~WindowRun() {
    // The recorder leaves the run's clicks before the reset ends them.
    input_.reset();
    Platform::RunState::Reset();
}

bool WindowRun::Start(const Options& options, Platform::RealTimeDriver::Pacing pacing) {
    input_ = ReadRunInput(options);
    if (!input_) {
        return false;
    }
    Options seeded = options;
    // LoadMainScene seeds the random source from its options, so a replay's seed has to be in this
    // copy before the call.
    seeded.seed = input_->Seed();
    if (LoadMainScene(seeded, true) == nullptr) {
        return false;
    }
    input_->Start();
    backToBack_ = pacing == Platform::RealTimeDriver::Pacing::BackToBack;
    // The fixed step and the pacing are separate choices: a recorded run at WallClock takes the
    // headless step but still waits for the clock.
    if (input_->NeedsFixedStep() || backToBack_) {
        driver_.emplace(Platform::HeadlessDriver::kDefaultFrameStep, pacing);
    } else {
        driver_.emplace();
    }
    frames_ = input_->Frames();
    // Without the option seconds_ stays empty, and time alone does not end the run.
    if (options.secondsGiven) {
        seconds_ = options.seconds;
    }
    return true;
}

bool WindowRun::RunFrame(Frame frame) {
    const bool timeUp = seconds_ && Platform::Time::Now() >= *seconds_;
    // A replay of 300 frames ends on the call that finds the frame count at 300.
    const bool replayed = frames_ && Platform::Time::FrameCount() >= *frames_;
    // The run's own ends are tested first, so events are not polled on a call they stop.
    if (timeUp || replayed || !window_->PollEvents()) {
        return false;
    }
    input_->BeforeFrame();
    // The platform default pace is the display's own.
    window_->SyncToDisplay(!backToBack_ && Platform::Time::TargetFrameRate() <= 0);
    const bool drawn = frame != Frame::Undrawn;
    renderer_->Gathering(drawn ? Platform::FrameGathering::Full
                               : Platform::FrameGathering::RunStateOnly);
    renderer_->EnsureAttached();
    driver_->Tick();
    // Before it is shown: what a surface holds after the swap is the driver's to say.
    if (frame == Frame::Captured) {
        screenshot_ = gl_->ReadPixels();
    }
    if (drawn) {
        window_->Present();
    }
    return true;
}

void WindowRun::Finish() {
    // May throw when the record cannot be written; the closing line is then left out and RunWindow
    // returns 1.
    input_->Finish();
    std::printf("Closed after %d frames, %.2f s, journal hash %016" PRIx64 "\n",
                Platform::Time::FrameCount(), Platform::Time::Now(), Platform::RunJournal::Hash());
}

std::optional<int> RunWindow(const Options& options) {
    const std::unique_ptr<WindowRun> run = WindowRun::Open();
    if (!run) {
        // Only this case lets main go on to a headless run; a failed Start returns 1 instead,
        // which ends the program.
        return std::nullopt;
    }
    if (!run->Start(options)) {
        return 1;
    }
    try {
        while (run->RunFrame()) {
        }
        run->Finish();
    } catch (const Platform::Error& e) {
        std::fprintf(stderr, "siege: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace App
