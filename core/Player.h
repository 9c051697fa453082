#pragma once

#include <cstdint>

#include "core/Geometry.h"

class TileMap;

struct PlayerInput {
    bool left = false;
    bool right = false;
    bool jumpPressed = false;
    bool jumpHeld = false;
    bool down = false;
    bool run = false;
};

enum class PlayerState : int32_t {
    Idle = 0,
    Walk = 1,
    Run = 2,
    Crouch = 3,
    Hidden = 4,
    Jump = 5,
    Fall = 6,
    Dying = 7,
    Dead = 8,
};

// Placeholder until player physics land: the body, health and the hit rule
// that hazards and enemies call, nothing more.
class Player {
public:
    Player(float px, float py) : x(px), y(py) {}
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    bool onGround = false;
    PlayerState state = PlayerState::Idle;
    int health = 5;
    float invulnerableTimer = 0.0f;
    float invulnTimer = 0.0f;
    // Raises the invulnerability timer to at least `seconds`.
    void holdInvulnerable(float seconds) { if (invulnTimer < seconds) invulnTimer = seconds; }
    Rect getHitbox() const { return {x, y, 10.0f, 18.0f}; }
    // The real physics come with the player's own code; this one only falls.
    void update(float dt, const PlayerInput&, TileMap&) {
        vy = onGround ? 0.0f : vy + 500.0f * dt;
        y += vy * dt;
        onGround = false;
        if (invulnerableTimer > 0.0f) invulnerableTimer -= dt;
    }
    void takeDamage() {
        if (invulnerableTimer > 0.0f || health <= 0) return;
        --health;
        invulnerableTimer = 3.0f;
    }
};
