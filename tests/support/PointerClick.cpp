#include "tests/support/PointerClick.h"

#include <initializer_list>

#include <SDL2/SDL.h>

namespace Tests {

void PushClick(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

}  // namespace Tests
