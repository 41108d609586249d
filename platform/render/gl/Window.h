#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/render/RenderViewport.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowSettings {
    std::string title = "Siege";
    // In window points; portrait, as on a phone.
    int32_t width = 540;
    int32_t height = 960;
    // A hidden window still has a GL context, for drawing off screen.
    bool hidden = false;
};

// A resizable, high-density-aware desktop window with an OpenGL 3.3 core context, current on
// the calling thread for the window's life. One at a time.
class Window {
public:
    // Nullptr, with the reason in error, when there is no display, no window can be made or the
    // GL context is missing or older than 3.3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    // Whether a display server is named in the environment (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayNamed();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the pending window events; false once the window was asked to close, by its close
    // button or the Escape key.
    bool PollEvents();
    // Raised by PollEvents with every event, before the window looks at it, for the input
    // systems (pointer, keys).
    Event<const SDL_Event&> OnEvent;
    // Shows the frame drawn since the last call.
    void Present();
    // Waits for the display's refresh on Present when on.
    void SyncToDisplay(bool on);
    // The drawable surface in pixels.
    RenderViewport Viewport() const;
    // GL version and renderer, for the log.
    std::string GlDescription() const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    int syncInterval_ = -1;
};

}  // namespace Platform
