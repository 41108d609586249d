#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/RunInput.h"
#include "platform/render/Renderer.h"
#include "platform/scene/HeadlessDriver.h"

namespace Platform {
class Scene;
}

namespace App {

// The main scene as `siege --headless` runs it, and as its benchmark measures it: a fresh run
// at the fixed headless step, doing only what someone takes in. No one sees its frames, so only
// what gathering changes in the run is done; sound is mixed only into a --record file. The run
// goes on exactly as with a window.
//
// With --record-input it writes the player's clicks down, with --replay it gives a recorded
// run's clicks back (and takes its seed and length).
class HeadlessRun {
public:
    // Nullptr, with the reason printed, when the content or the replay file does not load.
    static std::unique_ptr<HeadlessRun> Start(const Options& options);
    // Ends the run with the platform's one reset.
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    Platform::Scene& Scene() const { return scene_; }
    const Platform::HeadlessDriver& Driver() const { return driver_; }
    // The frames the run lasts: a replay's, or --seconds at the headless step.
    int32_t Frames() const { return frames_; }
    uint64_t Seed() const { return input_->Seed(); }
    // As a window runs its frames: the replay's clicks due first, the renderer last among the
    // render hooks. A replayed click without its target is a ContentError.
    void RunFrame();
    // After the last frame: the replay's last clicks, the input record written (a
    // Platform::Error when it cannot be).
    void Finish() { input_->Finish(); }

private:
    HeadlessRun(Platform::Scene& scene, std::unique_ptr<RunInput> input, float seconds);

    Platform::Scene& scene_;
    Platform::Renderer renderer_;
    Platform::HeadlessDriver driver_;
    std::unique_ptr<RunInput> input_;
    int32_t frames_;
};

// Runs the main scene headless for --seconds (or a replay's length), printing one summary line
// per simulated second and the journal's hash at the end. Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace App
