#pragma once

#include <memory>

#include "app/CommandLine.h"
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
class HeadlessRun {
public:
    // Nullptr, with the reason printed, when the content does not load.
    static std::unique_ptr<HeadlessRun> Start(const Options& options);
    // Ends the run with the platform's one reset.
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    Platform::Scene& Scene() const { return scene_; }
    const Platform::HeadlessDriver& Driver() const { return driver_; }
    // As a window runs its frames: the renderer last among the render hooks.
    void RunFrame();

private:
    explicit HeadlessRun(Platform::Scene& scene);

    Platform::Scene& scene_;
    Platform::Renderer renderer_;
    Platform::HeadlessDriver driver_;
};

// Runs the main scene headless for --seconds, printing one summary line per simulated second.
// Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace App
