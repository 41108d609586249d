/*
 * Listens to the window's events for as long as it lives and switches the debug overlay on F1 and
 * the sound on M. It unsubscribes in its destructor, so the window must outlive it.
 */
#include "app/KeyShortcuts.h"

#include <SDL2/SDL.h>

#include "framework/diagnostics/MyDebug.h"
#include "framework/presentation/sound/AudioController.h"
#include "framework/presentation/ui/SoundToggle.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Clicks.h"
#include "platform/ui/Canvas.h"

namespace App {

KeyShortcuts::KeyShortcuts(Platform::Window& window) : window_(window) {
    window_.OnEvent.Add<&KeyShortcuts::OnWindowEvent>(this);
}

KeyShortcuts::~KeyShortcuts() {
    window_.OnEvent.Remove<&KeyShortcuts::OnWindowEvent>(this);
}

void KeyShortcuts::ToggleDebugOverlay() {
    using VORKEngine::Debuging::MyDebug;
    const MyDebug* overlay = Platform::SceneManager::FindFirstComponent<MyDebug>();
    if (overlay == nullptr) {
        return;
    }
    // Only the canvas is switched; without an overlay or a canvas on its object the key does
    // nothing.
    if (Platform::Canvas* canvas = overlay->GetComponent<Platform::Canvas>()) {
        canvas->Enabled(!canvas->Enabled());
    }
}

void KeyShortcuts::ToggleSound() {
    using VORKEngine::UI::SoundToggle;
    // With a toggle button in the scene, the key counts as a click on it.
    if (const SoundToggle* shown = Platform::SceneManager::FindFirstComponent<SoundToggle>()) {
        if (Platform::Button* button = shown->GetComponent<Platform::Button>()) {
            Platform::Clicks::Click(*button);
            return;
        }
    }
    // Without such a button no click is made and the sound is switched directly.
    SoundToggle::SwitchSound(VORKEngine::AudioController::Instance().SoundMuted());
}

void KeyShortcuts::OnWindowEvent(const SDL_Event& event) {
    // A held key repeats; one press is one switch.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return;
    }
    // SDL's sym follows the keyboard layout, not the key's position.
    switch (event.key.keysym.sym) {
        case SDLK_F1:
            ToggleDebugOverlay();
            return;
        case SDLK_m:
            ToggleSound();
            return;
        default:
            return;
    }
}

}  // namespace App
