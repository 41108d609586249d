#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <dlfcn.h>

#include "platform/render/gl/Window.h"

// The X libraries and the GL driver keep a few allocations for the life of the process; they
// are pinned (below) so the leak checker can still name them when the window has closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\n"
           "leak:swrast_dri\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\nleak:libdrm\n"
           "leak:libEGL\nleak:libgbm\nleak:libdbus\n";
}

namespace Tests {
namespace {

void PinDisplayLibraries() {
    for (const char* library :
         {"libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libGL.so.1", "libGLX.so.0",
          "libGLX_mesa.so.0", "libGLdispatch.so.0", "libEGL.so.1", "libEGL_mesa.so.0",
          "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

}  // namespace

void NeedDisplay(std::unique_ptr<Platform::VirtualDisplay>& display) {
    PinDisplayLibraries();
    if (Platform::Window::DisplayNamed()) {
        return;
    }
    std::string error;
    display = Platform::VirtualDisplay::Start(error);
    if (!display) {
        GTEST_SKIP() << "no display and no virtual one (" << error
                     << "); install xvfb to run the tests that draw";
    }
}

}  // namespace Tests
