#include "core/GameState.h"

// Placeholder event pass until input and menus land: only quitting works.
bool GameState::handleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
    }
    return true;
}
