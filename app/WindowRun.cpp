#include "app/WindowRun.h"

#include <cstdio>
#include <string>

#include "app/KeyShortcuts.h"
#include "app/MainScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/RealTimeDriver.h"
#include "platform/scene/RunState.h"
#include "platform/scene/Time.h"
#include "platform/uidraw/UiOverlay.h"

namespace App {

std::optional<int> RunWindow(const Options& options) {
    std::string error;
    std::unique_ptr<Platform::Window> window = Platform::Window::Open({}, error);
    std::unique_ptr<Platform::GlBackend> backend;
    if (window) {
        backend = Platform::GlBackend::ForWindow(*window, error);
    }
    if (!backend) {
        std::fprintf(stderr, "siege: no window: %s; running headless\n", error.c_str());
        return std::nullopt;
    }
    const Platform::RenderViewport viewport = window->Viewport();
    std::printf("Window %d x %d pixels, %s\n", viewport.width, viewport.height,
                window->GlDescription().c_str());

    Platform::Renderer renderer(std::move(backend));
    const Platform::UiOverlay ui(*window, renderer);
    const KeyShortcuts keys(*window);
    if (LoadMainScene(options, true) == nullptr) {
        return 1;
    }
    Platform::RealTimeDriver driver;
    while (window->PollEvents()) {
        // The platform default pace is the display's own.
        window->SyncToDisplay(Platform::Time::TargetFrameRate() <= 0);
        renderer.EnsureAttached();
        driver.Tick();
        window->Present();
        if (options.secondsGiven && Platform::Time::Now() >= options.seconds) {
            break;
        }
    }
    std::printf("Closed after %d frames, %.2f s\n", Platform::Time::FrameCount(),
                Platform::Time::Now());
    Platform::RunState::Reset();
    return 0;
}

}  // namespace App
