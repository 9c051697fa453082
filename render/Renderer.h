#pragma once

#include <SDL.h>

// Placeholder until the renderer core lands.
class Renderer {
public:
    Renderer(SDL_Window* window, SDL_Renderer* renderer) : window(window), renderer(renderer) {}
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    float clock = 0.0f;
};
