#pragma once

#include <cstdint>

#include "core/Geometry.h"

class TileMap;

// One step's wishes from the keyboard and the controller.
struct PlayerInput {
    bool left = false;
    bool right = false;
    bool jumpPressed = false;  // the jump button went down this frame
    bool jumpHeld = false;
    bool down = false;
    bool run = false;
};

// Scoped: the demon's phases and the boss's states share some of these names.
enum class PlayerState : int32_t {
    Idle = 0,
    Walk = 1,
    Run = 2,
    Crouch = 3,
    Hidden = 4,  // crouching inside a cover zone
    Jump = 5,    // rising
    Fall = 6,
    Dying = 7,
    Dead = 8,
};

// Body constants; the update relies on the fixed 1/60 s step.
constexpr float kPlayerWidth = 10.0f;        // px
constexpr float kPlayerHeight = 18.0f;       // px
constexpr float kPlayerCrouchHeight = 12.0f; // px; the feet stay put
constexpr float kWalkSpeed = 70.0f;          // px/s
constexpr float kRunSpeed = 140.0f;          // px/s
constexpr float kCrouchSpeed = 40.0f;        // px/s; down held wins over run
constexpr float kGravity = 500.0f;           // px/s^2
constexpr float kMaxFallSpeed = 480.0f;      // px/s
constexpr float kJumpVelocity = -320.0f;     // px/s; about 100 px of rise when held
constexpr float kJumpCut = 0.88f;            // vy factor per update while rising without jump held
constexpr float kCoyoteTime = 0.1f;          // s after leaving the ground
constexpr float kJumpBufferTime = 0.12f;     // s before landing
constexpr int kPlayerStartHealth = 5;
constexpr float kHurtSeconds = 3.0f;         // invulnerability and flashing after a hit
constexpr float kDyingSeconds = 2.0f;
constexpr float kAnimFrameSeconds = 0.1f;
constexpr float kWorldWidth = 4480.0f;       // px

class Player {
public:
    Player(float x, float y);

    void update(float dt, const PlayerInput& input, TileMap& map);
    // The collision box: 10 wide, 18 tall or 12 when crouching, feet at y + 18.
    Rect getHitbox() const;
    // The standing body, 10 by 18, even while crouching: what the boss and
    // the cover rule go by.
    Rect getBodyBox() const;
    bool isCrouching() const;
    // One hit; ignored while invulnerable or dying.
    void takeDamage();
    // Centre of the torch's light.
    Vec2 getGlowAnchor() const;
    // Raises the invulnerability timer to at least `seconds` (the stage countdown).
    void holdInvulnerable(float seconds);

    float x = 0.0f, y = 0.0f;    // top-left of the body, world px
    float vx = 0.0f, vy = 0.0f;  // px/s, y down
    bool onGround = false;
    bool wasOnGround = false;
    float coyoteTimer = 0.0f;
    float jumpBufferTimer = 0.0f;
    PlayerState state = PlayerState::Idle;
    float spawnX = 0.0f, spawnY = 0.0f;
    float deathTimer = 0.0f;
    int32_t health = kPlayerStartHealth;
    int32_t startHealth = kPlayerStartHealth;  // health at the stage's load; the HUD's pip count
    float invulnerableTimer = 0.0f;
    float flashTimer = 0.0f;
    bool torchLit = true;
    int32_t animFrame = 0;
    float animClock = 0.0f;

private:
    // `stepDy`: how far this step's move took the body down (negative: up).
    void collide(TileMap& map, float stepDy);
    void chooseState(const PlayerInput& input, const TileMap& map);
    void stepAnimation(float dt);
};
