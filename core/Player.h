#pragma once

#include <cstdint>

#include "core/Geometry.h"

struct PlayerInput {
    bool left = false;
    bool right = false;
    bool jumpPressed = false;
    bool jumpHeld = false;
    bool down = false;
    bool run = false;
};

// Placeholder until player physics land.
enum PlayerState : int32_t {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    CROUCH = 3,
    HIDDEN = 4,
    JUMP = 5,
    FALL = 6,
    DYING = 7,
    DEAD = 8,
};

// Placeholder until player physics land.
class Player {
public:
    Player(float px, float py) : pos{px, py}, x(px), y(py) {}
    Vec2 pos;
    Vec2 vel;
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int32_t state = IDLE;
    int health = 5;
    float invulnTimer = 0.0f;
    float flashTimer = 0.0f;
    bool torchLit = true;
    int32_t animFrame = 0;
    // Raises the invulnerability timer to at least `seconds`.
    void holdInvulnerable(float seconds) { if (invulnTimer < seconds) invulnTimer = seconds; }
    bool isCrouching() const { return state == CROUCH || state == HIDDEN; }
    Rect getHitbox() const {
        const float h = isCrouching() ? 12.0f : 18.0f;
        return {x, y + 18.0f - h, 10.0f, h};
    }
    Vec2 getGlowAnchor() const { return {x, y + 6.3f}; }
};
