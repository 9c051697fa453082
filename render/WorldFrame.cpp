#include "core/GameState.h"

// Placeholder until the drawing dispatch lands: a black frame.
void GameState::render(float) {
    SDL_SetRenderDrawColor(renderer.renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer.renderer);
    SDL_RenderPresent(renderer.renderer);
}
