#include "platform/vibration/ControllerRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr Uint16 FULL = 0xFFFF;

// The open controller of that id if it is still attached; a detached one is closed.
SDL_GameController* Attached(int32_t& controllerId) {
    if (controllerId < 0) {
        return nullptr;
    }
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(controllerId);
    if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_TRUE) {
        return controller;
    }
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);
    }
    controllerId = -1;
    return nullptr;
}

// Opens the first controller that can rumble and keeps it open; the others are closed again.
SDL_GameController* FirstThatRumbles(int32_t& controllerId) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE) {
            continue;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller == nullptr) {
            continue;
        }
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            controllerId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            return controller;
        }
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

}  // namespace

ControllerRumble::~ControllerRumble() {
    if (!started_) {
        return;
    }
    if (SDL_GameController* controller = Attached(controllerId_)) {
        SDL_GameControllerClose(controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    Rumble(static_cast<uint32_t>(
        std::min<int64_t>(milliseconds, std::numeric_limits<uint32_t>::max())));
}

void ControllerRumble::DefaultVibrate() {
    Rumble(DEFAULT_MILLISECONDS);
}

// Nothing to stop before the first request: the subsystem is not started for a cancel.
void ControllerRumble::Cancel() {
    if (!started_) {
        return;
    }
    if (SDL_GameController* controller = Attached(controllerId_)) {
        SDL_GameControllerRumble(controller, 0, 0, 0);
    }
}

void ControllerRumble::Rumble(uint32_t milliseconds) {
    if (!Started()) {
        return;
    }
    // SDL notices controllers coming and going, and ends a rumble whose time is up, in its
    // update. The window's event loop runs it; a headless run has none, so each request does.
    SDL_GameControllerUpdate();
    SDL_GameController* controller = Attached(controllerId_);
    if (controller == nullptr) {
        controller = FirstThatRumbles(controllerId_);
    }
    if (controller == nullptr) {
        if (!saidNone_) {
            saidNone_ = true;
            Log::Message("Vibration: no game controller that can rumble; vibration does nothing");
        }
        return;
    }
    SDL_GameControllerRumble(controller, FULL, FULL, milliseconds);
}

bool ControllerRumble::Started() {
    if (!startTried_) {
        startTried_ = true;
        started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!started_) {
            Log::Warning(std::string("Vibration: game controllers unavailable, vibration does "
                                     "nothing: ") +
                         SDL_GetError());
        }
    }
    return started_;
}

}  // namespace Platform
