#pragma once

union SDL_Event;

namespace Platform {
class Window;
}

namespace App {

// The desktop's keys for what the screen offers: F1 shows or hides the debug overlay, M switches
// the sound as the sound toggle does. Escape, which closes the window, is the window's own. It
// takes the window's events for as long as it lives, so it must go before the window.
class KeyShortcuts {
public:
    explicit KeyShortcuts(Platform::Window& window);
    ~KeyShortcuts();
    KeyShortcuts(const KeyShortcuts&) = delete;
    KeyShortcuts& operator=(const KeyShortcuts&) = delete;

    // The overlay (the canvas of the debug overlay's object) stays alive and counting while
    // hidden; without an overlay nothing happens.
    static void ToggleDebugOverlay();
    // A click on the sound toggle on screen; with none on screen, the same switch made on the
    // audio controller, which the toggle shows when it comes back.
    static void ToggleSound();

private:
    void OnWindowEvent(const SDL_Event& event);

    Platform::Window& window_;
};

}  // namespace App
