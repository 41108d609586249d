#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheckRun.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/Setup.h"
#include "app/WindowRun.h"
#include "platform/audio/Audio.h"
#include "platform/render/gl/Window.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<App::Options> options = App::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "siege: %s\n\n%s", error.c_str(), App::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    App::RegisterAllTypes();
    if (options->checkContent) {
        return App::RunContentCheck(*options, std::cout);
    }
    const bool screenshot = !options->screenshotFile.empty();
    // A window when there is a display to show it on; headless otherwise, or when it fails.
    const bool window = !screenshot && !options->headless && Platform::Window::DisplayNamed();
    if (!screenshot && !options->headless && !window) {
        std::puts("No display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
    }
    // Each run opens its own sound as it starts: a window's on the device, the others' on the
    // null output or the --record file.
    int status = 0;
    if (screenshot) {
        status = App::RunScreenshot(*options);
    } else if (const std::optional<int> windowStatus =
                   window ? App::RunWindow(*options) : std::nullopt) {
        status = *windowStatus;
    } else {
        status = App::RunHeadless(*options);
    }
    Platform::Audio::Shutdown();
    // A recording that did not reach the disk whole is a failed run, however the run went.
    if (const std::string error = Platform::Audio::RecordingError(); !error.empty()) {
        std::fprintf(stderr, "siege: %s\n", error.c_str());
        return status != 0 ? status : 1;
    }
    return status;
}
