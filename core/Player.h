#pragma once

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
class Player {
public:
    Player(float px, float py) : pos{px, py}, x(px), y(py) {}
    Vec2 pos;
    Vec2 vel;
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    bool onGround = false;
    int health = 5;
    float invulnTimer = 0.0f;
    // Raises the invulnerability timer to at least `seconds`.
    void holdInvulnerable(float seconds) { if (invulnTimer < seconds) invulnTimer = seconds; }
};
