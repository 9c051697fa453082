#include "core/GameState.h"

// The cut-scene is not drawn yet: a black screen stands in for it.
void GameState::renderIntro() {
    SDL_SetRenderDrawColor(renderer.renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer.renderer);
}
