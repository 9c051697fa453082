#pragma once

#include <SDL.h>

// Placeholder until the boss lands.
class Boss {
public:
    int maxHp = 5;
    int hp = 5;
    float entryDelay = 10.0f;
    int facing = 1;
    int variant = 0;
    int entryMode = 0;
    void reset() { hp = maxHp; }
    void loadSprites(SDL_Renderer*, int v) { variant = v; }
};
