#pragma once

#include <SDL.h>

// The palette's decoration icons draw in the renderer's current draw colour,
// relative to the icon's top-left corner (x, y).

void previewFillRect(SDL_Renderer* r, int x, int y, int dx, int dy, int w, int h);
void previewLine(SDL_Renderer* r, int x, int y, int dx1, int dy1, int dx2, int dy2);
