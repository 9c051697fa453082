#pragma once

#include <SDL.h>

#include <cstdint>

// Placeholder until the boss lands: the fields its drawing and the stage
// loading use.
enum BossState : uint32_t {
    BOSS_WAIT = 0,
    BOSS_ENTER = 1,
    BOSS_ACTIVE = 2,
    BOSS_HURT = 3,
    BOSS_DEFEATED = 4,
    BOSS_GONE = 5,
};

class Boss {
public:
    int32_t variant = 0;
    int32_t maxHp = 5;
    int32_t entryMode = 0;
    float entryDelay = 10.0f;
    BossState state = BOSS_WAIT;
    int32_t hp = 5;
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    float timer = 0.0f;
    float facing = 1.0f;
    float animClock = 0.0f;
    bool grounded = false;
    bool facingLeft = false;
    int32_t invulnerable = 0;
    float defeatProgress = 0.0f;
    SDL_Texture* frames[2] = {nullptr, nullptr};
    void reset() { hp = maxHp; }
    void loadSprites(SDL_Renderer*, int v) { variant = v; }
};
