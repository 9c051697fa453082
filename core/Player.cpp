#include "core/Player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/TileMap.h"

Player::Player(float px, float py) : x(px), y(py), spawnX(px), spawnY(py) {}

Rect Player::getHitbox() const {
    const float h = isCrouching() ? kPlayerCrouchHeight : kPlayerHeight;
    return {x, y + kPlayerHeight - h, kPlayerWidth, h};
}

Rect Player::getBodyBox() const { return {x, y, kPlayerWidth, kPlayerHeight}; }

bool Player::isCrouching() const { return state == PlayerState::Crouch || state == PlayerState::Hidden; }

Vec2 Player::getGlowAnchor() const { return {x, y + 6.3f}; }

void Player::holdInvulnerable(float seconds) { invulnerableTimer = std::max(invulnerableTimer, seconds); }

void Player::takeDamage() {
    if (invulnerableTimer > 0.0f || state == PlayerState::Dying) return;
    health = std::max(0, health - 1);
    invulnerableTimer = kHurtSeconds;
    flashTimer = kHurtSeconds;
    if (health < 1) {
        state = PlayerState::Dying;
        deathTimer = kDyingSeconds;
    }
}

void Player::update(float dt, const PlayerInput& input, TileMap& map) {
    if (state == PlayerState::Dying) {
        deathTimer -= dt;
        if (deathTimer <= 0.0f) state = PlayerState::Dead;
        stepAnimation(dt);
        return;
    }
    if (state == PlayerState::Dead) return;

    if (invulnerableTimer > 0.0f) invulnerableTimer -= dt;
    if (flashTimer > 0.0f) flashTimer -= dt;

    coyoteTimer = onGround ? kCoyoteTime : coyoteTimer - dt;
    jumpBufferTimer = input.jumpPressed ? kJumpBufferTime : jumpBufferTimer - dt;
    wasOnGround = onGround;
    onGround = false;

    float speed = input.run ? kRunSpeed : kWalkSpeed;
    if (input.down) speed = kCrouchSpeed;
    if (input.left && !input.right)
        vx = -speed;
    else if (input.right && !input.left)
        vx = speed;
    else
        vx = 0.0f;

    if (jumpBufferTimer > 0.0f && coyoteTimer > 0.0f) {
        vy = kJumpVelocity;
        jumpBufferTimer = 0.0f;
        coyoteTimer = 0.0f;
    }
    if (!input.jumpHeld && vy < 0.0f) vy *= kJumpCut;
    vy = std::min(vy + kGravity * dt, kMaxFallSpeed);

    const float yBefore = y;
    y += vy * dt;
    x += vx * dt;

    collide(map, y - yBefore);
    chooseState(input, map);
    stepAnimation(dt);
}

void Player::collide(TileMap& map, float stepDy) {
    // One buffer for every call: the collision runs each step.
    static thread_local std::vector<Rect> solids;

    // A body resting on a floor sinks into it by one step of gravity before the
    // vertical pass lifts it. A contact no deeper than this step's own vertical
    // move came from that move, so it is left to the vertical pass: otherwise
    // a floor tile the body has just stepped onto by less than that depth reads
    // as a wall, and a crate floor is shoved from under the feet.
    // kContactSlack (px) absorbs the rounding of the landing position.
    constexpr float kContactSlack = 1e-3f;
    const float verticalReach = std::fabs(stepDy) + kContactSlack;

    // Horizontal pass: only contacts whose vertical overlap is the larger one.
    map.collectSolidRects(getHitbox(), solids);
    for (const Rect& tile : solids) {
        const Rect box = getHitbox();
        if (!box.intersects(tile)) continue;
        const float fromLeft = tile.right() - box.x;    // how far the tile reaches into us from the left
        const float fromRight = box.right() - tile.x;   // how far we reach into the tile from the left
        const float overlapX = std::min(fromLeft, fromRight);
        const float overlapY = std::min(tile.bottom() - box.y, box.bottom() - tile.y);
        if (!(overlapY > overlapX) || overlapY <= verticalReach) continue;
        const int dir = fromLeft > fromRight ? 1 : -1;
        const int col = static_cast<int>(std::floor(tile.x / 10.0f));
        const int row = static_cast<int>(std::floor(tile.y / 10.0f));
        if (map.getTile(col, row) == 4 && map.pushCrate(col, row, dir)) break;
        if (dir > 0)
            x -= fromRight;
        else
            x += fromLeft;
        vx = 0.0f;
    }

    // Vertical pass.
    map.collectSolidRects(getHitbox(), solids);
    for (const Rect& tile : solids) {
        const Rect box = getHitbox();
        if (!box.intersects(tile)) continue;
        vy = 0.0f;
        const float below = tile.bottom() - box.y;
        const float above = box.bottom() - tile.y;
        if (below > above) {
            y -= above;
            onGround = true;
        } else {
            y += below;
        }
    }

    // One-way platforms catch a body that is not rising; the tolerance is one
    // step's fall plus 2 px.
    if (vy >= 0.0f) {
        const float footX = x + 5.0f;
        const float footY = y + kPlayerHeight;
        if (map.getTileAt(footX, footY) == 2) {
            const float top = std::floor(footY / 10.0f) * 10.0f;
            if (footY >= top && footY <= top + std::fabs(vy) / 60.0f + 2.0f) {
                y = top - kPlayerHeight;
                vy = 0.0f;
                onGround = true;
            }
        }
    }

    if (x < 0.0f) {
        x = 0.0f;
        vx = 0.0f;
    }
    if (x + kPlayerWidth > kWorldWidth) {
        x = kWorldWidth - kPlayerWidth;
        vx = 0.0f;
    }
}

void Player::chooseState(const PlayerInput& input, const TileMap& map) {
    if (health <= 0) {
        state = PlayerState::Dying;
    } else if (!onGround) {
        state = vy < 0.0f ? PlayerState::Jump : PlayerState::Fall;
    } else if (input.down) {
        // The crouch box decides cover: the state goes first, then the test.
        state = PlayerState::Crouch;
        if (map.inCoverZone(getHitbox())) state = PlayerState::Hidden;
    } else if (input.run && std::fabs(vx) > 1.0f) {
        state = PlayerState::Run;
    } else if (std::fabs(vx) > 1.0f) {
        state = PlayerState::Walk;
    } else {
        state = PlayerState::Idle;
    }
}

void Player::stepAnimation(float dt) {
    animClock += dt;
    if (animClock < kAnimFrameSeconds) return;
    animClock -= kAnimFrameSeconds;
    int frames = 1;
    if (state == PlayerState::Idle) frames = 2;
    if (state == PlayerState::Walk || state == PlayerState::Run) frames = 4;
    if (state == PlayerState::Dying) frames = 3;
    animFrame = frames > 1 ? (animFrame + 1) % frames : 0;
}
