#pragma once

#include <SDL.h>

#include <cstdint>

// The demon's head and hands looming over the top of the screen, every part at
// alpha `level`; its eyes glow with `intensity` (0..1). Expects blending on.
void drawDemonSilhouette(SDL_Renderer* renderer, uint8_t level, float intensity);
