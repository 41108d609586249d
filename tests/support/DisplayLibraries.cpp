/*
 * Keeps the display libraries mapped to the end of the process and gives LeakSanitizer the list of
 * libraries whose leaks it accepts.
 */
#include "tests/support/DisplayLibraries.h"

#include <initializer_list>

#include <dlfcn.h>

// Linked into every test program that pins the display libraries.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGLdispatch\nleak:libgallium\n"
           "leak:swrast_dri\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\nleak:libdrm\n"
           "leak:libEGL\nleak:libgbm\nleak:libdbus\n";
}

namespace Tests {

void PinDisplayLibraries() {
    for (const char* library :
         {"libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libGL.so.1", "libGLX.so.0",
          "libGLX_mesa.so.0", "libGLdispatch.so.0", "libEGL.so.1", "libEGL_mesa.so.0",
          "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        // The result is not checked, so a library the machine lacks is passed over; RTLD_NODELETE
        // keeps a loaded one mapped through later dlclose calls.
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}

}  // namespace Tests
