/*
 * Opens an SDL window with an OpenGL context and runs its event queue. Open works in a fixed
 * order: environment check, video subsystem, context attributes, window, context, version check.
 * The Window object is created as soon as the subsystem is up, so a later failure cleans up
 * through the destructor. After that, a frame loop calls PollEvents, draws and calls Present,
 * until PollEvents returns false.
 */
#include "platform/render/gl/Window.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace Platform {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (!DisplayNamed()) {
        error = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        return nullptr;
    }
    // Only a display server will do: SDL would otherwise fall back to drawing off screen, and
    // probing for Wayland where none is named only prints noise.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Wayland is tried first where it is named, with X11 as the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                wayland != nullptr && *wayland != '\0' ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display server answered: ") + SDL_GetError();
        return nullptr;
    }
    // Created only after SDL_InitSubSystem succeeded, because the destructor always calls the
    // matching SDL_QuitSubSystem.
    std::unique_ptr<Window> window(new Window());
    const std::string driver = SDL_GetCurrentVideoDriver();
    // SDL's own environment variable for the driver takes precedence over the hint, so the choice
    // is checked as well.
    if (driver != "x11" && driver != "wayland") {
        error = "no display server answered (SDL chose '" + driver + "')";
        return nullptr;
    }
    // SDL reads these when it creates the window and context, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window->window_ == nullptr) {
        error = std::string("no window could be opened: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // SDL_GL_CreateContext has made the context current, which these queries need. epoxy gives the
    // version as major * 10 + minor, so 33 is 3.3.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the driver offers " + window->GlDescription();
        return nullptr;
    }
    return window;
}

// A variable that is set but empty counts as unset.
bool Window::DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The context goes before its window, and both before the video subsystem. Either may be null when
// Open gave up partway.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Empties the whole queue even after a close request, so listeners still get the remaining events.
// The request is never cleared: once false, the result stays false.
bool Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        OnEvent.Invoke(event);
        const bool escape = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
        const bool closed =
            event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
        if (event.type == SDL_QUIT || escape || closed) {
            closeRequested_ = true;
        }
    }
    return !closeRequested_;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

// Calls SDL only when the setting changes, so it can be called every frame. syncInterval_ starts
// at -1, which matches neither 0 nor 1, so the first call always goes through.
void Window::SyncToDisplay(bool on) {
    const int interval = on ? 1 : 0;
    if (interval != syncInterval_) {
        SDL_GL_SetSwapInterval(interval);
        syncInterval_ = interval;
    }
}

RenderViewport Window::Viewport() const {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    // Pixels per window point: 1080 pixels across 540 points gives 2. A width of zero falls back
    // to 1 to avoid dividing by it.
    const float scale =
        pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0F;
    return {pixelsWide, pixelsHigh, scale};
}

std::string Window::GlDescription() const {
    const auto text = [](GLenum name) {
        // glGetString returns null on an error, and a std::string must not be built from null.
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return "OpenGL " + text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

}  // namespace Platform
