#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/Window.h"
#include "platform/ui/RegisterUiTypes.h"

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
    Platform::RegisterRenderTypes();
    Platform::RegisterUiTypes();
    if (!options->screenshotFile.empty()) {
        return App::RunScreenshot(*options);
    }
    // A window when there is a display to show it on; headless otherwise, or when it fails.
    if (!options->headless && Platform::Window::DisplayNamed()) {
        if (const std::optional<int> status = App::RunWindow(*options)) {
            return *status;
        }
    }
    return App::RunHeadless(*options);
}
