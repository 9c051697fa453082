#pragma once

#include <SDL.h>

#include "core/GameState.h"

// One headless game drawing into a 320x180 target with the software
// renderer; benchmarks keep it for the whole run.
struct BenchGame {
    BenchGame();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    GameState* game = nullptr;
};
