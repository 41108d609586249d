#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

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
    // Until the window mode exists every run is headless.
    return App::RunHeadless(*options);
}
