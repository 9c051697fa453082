/*
 * Runs one stage boss as a state machine stepped by update. WAIT counts up to entryDelay, then
 * startEntry places the boss from the entry table. ENTER glides it to the meet point, and ACTIVE
 * walks, falls and dashes at the player. takeHit sends it to HURT or DEFEATED, and DEFEATED fades
 * out before GONE. loadSprites frees the earlier textures, then turns pixel frames into new ones
 * through createTextureFromPixels, and bossContactTimer is one counter shared by every caller.
 */
#include "core/Boss.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Applied once per update with no dt, so the glide covers at most 12.5 steps' worth of travel: at
// 80 px/s with dt 1/60, about 17 px before the time limit snaps it into place.
constexpr float kEntryDamping = 0.92f;  // velocity factor per ENTER update
constexpr float kDashDamping = 0.88f;   // dash velocity factor per ACTIVE update
constexpr float kEntryMaxSeconds = 2.5f;
constexpr float kMeetTolerance = 4.0f;  // px on each axis
constexpr float kBossGravity = 400.0f;  // px/s^2
constexpr float kWalkSpeed = 40.0f;     // px/s
constexpr float kDashSpeed = 100.0f;    // px/s at the dash's start
constexpr float kDashPeriod = 4.0f;     // s of ACTIVE between dashes
constexpr float kHurtSeconds = 0.75f;
constexpr float kDefeatFadeSeconds = 1.5f;
constexpr float kDefeatSeconds = 3.0f;

// One row per entry mode: start position, velocity, starting timer and facing.
struct Entry {
    float x, y, vx, vy, timer, facing;
};

// How the boss comes in, by entry mode. A facing of 0 keeps the current one.
constexpr Entry kEntries[] = {
    {2204.0f, -128.0f, 0.0f, 80.0f, 0.0f, 0.0f},   // 0: drops from above the world
    {2204.0f, 2180.0f, 0.0f, -80.0f, 0.0f, 0.0f},  // 1: rises from below
    {-82.0f, 1856.0f, 60.0f, 0.0f, 0.0f, 0.0f},    // 2: from the left edge
    {4490.0f, 1856.0f, -60.0f, 0.0f, 0.0f, 0.0f},  // 3: from the right edge
    {2204.0f, 1856.0f, 0.0f, 0.0f, 1.0f, 0.0f},    // 4: appears in place, a shorter entry
    {4480.0f, 1856.0f, -40.0f, 0.0f, 0.0f, -1.0f}, // 5: walks on from the right
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == 6);

}  // namespace

float& bossContactTimer() {
    static float seconds = 0.0f;  // the run's first touch hurts at once
    return seconds;
}

// Leaves variant, maxHp, entryMode, entryDelay, animClock and the textures as they are.
void Boss::reset() {
    state = BOSS_WAIT;
    x = y = vx = vy = timer = 0.0f;
    grounded = false;
    facingLeft = false;
    invulnerable = 0;
    hp = maxHp;
    facing = 1.0f;
    defeatProgress = 0.0f;
    placed = false;
}

void Boss::startEntry() {
    state = BOSS_ENTER;
    timer = 0.0f;
    hp = maxHp;
    if (entryMode < 0 || entryMode > 5) return;  // an unknown mode enters from where it is
    const Entry& e = kEntries[entryMode];
    x = e.x;
    y = e.y;
    vx = e.vx;
    vy = e.vy;
    // Mode 4 starts its timer at 1 s and sits 108 px below the meet point with no velocity, so it
    // never meets and snaps there after 1.5 s instead of 2.5 s.
    timer = e.timer;
    if (e.facing != 0.0f) facing = e.facing;
}

void Boss::update(float dt, float playerX, float /*playerY*/) {
    switch (state) {
        case BOSS_WAIT:
            timer += dt;
            if (timer >= entryDelay) startEntry();
            break;
        case BOSS_ENTER: updateEnter(dt); break;
        case BOSS_ACTIVE: updateActive(dt, playerX); break;
        // Gravity still acts while hurt, but invulnerable only counts down in ACTIVE, so its 45
        // updates start once the flinch ends.
        case BOSS_HURT:
            timer += dt;
            if (timer > kHurtSeconds) {
                state = BOSS_ACTIVE;
                timer = 0.0f;
            }
            if (!grounded) {
                vy += kBossGravity * dt;
                y += vy * dt;
            }
            break;
        case BOSS_DEFEATED:
            timer += dt;
            // For example, 0.75 s in gives 0.5; it is full at 1.5 s and GONE after 3 s.
            defeatProgress = std::min(timer / kDefeatFadeSeconds, 1.0f);
            if (timer > kDefeatSeconds) state = BOSS_GONE;
            break;
        case BOSS_GONE: break;
    }
}

void Boss::updateEnter(float dt) {
    // Moving by the undamped velocity makes the first step travel at the table's full speed.
    const float oldVx = vx, oldVy = vy;
    vx *= kEntryDamping;
    vy *= kEntryDamping;
    timer += dt;
    x += oldVx * dt;
    y += oldVy * dt;
    const bool met = std::fabs(x - kBossMeetX) < kMeetTolerance && std::fabs(y - kBossMeetY) < kMeetTolerance;
    if (met || timer > kEntryMaxSeconds) {
        x = kBossMeetX;
        y = kBossMeetY;
        vx = vy = 0.0f;
        timer = 0.0f;
        state = BOSS_ACTIVE;
    }
    facingLeft = vx < 0.0f;
    animClock += 2.0f * dt;
}

void Boss::updateActive(float dt, float playerX) {
    timer += dt;
    if (invulnerable > 0) --invulnerable;
    if (!grounded) vy += kBossGravity * dt;

    x += facing * kWalkSpeed * dt;
    if (x <= kBossWalkMinX) {
        x = kBossWalkMinX;
        facing = 1.0f;
    }
    if (x >= kBossWalkMaxX) {
        x = kBossWalkMaxX;
        facing = -1.0f;
    }

    y += vy * dt;
    facingLeft = facing < 0.0f;
    if (y >= kBossFloorY) {
        y = kBossFloorY;
        vy = 0.0f;
    }
    grounded = y >= kBossFloorY;
    animClock += 2.0f * dt;

    // Once per dash period, at the first update past each multiple.
    if (std::fmod(timer, kDashPeriod) < 2.0f * dt) {
        facing = playerX <= x ? -1.0f : 1.0f;
        vx = facing * kDashSpeed;
    }
    // A dash can carry it past the walk walls up to kBossDashMaxX; the next walk step clamps it
    // back to the wall and turns it around.
    x += vx * dt;
    vx *= kDashDamping;
    x = std::clamp(x, 0.0f, kBossDashMaxX);
}

bool Boss::takeHit() {
    if (state != BOSS_ACTIVE || invulnerable > 0) return false;
    --hp;
    invulnerable = kBossInvulnerableUpdates;
    timer = 0.0f;
    if (hp < 1) {
        state = BOSS_DEFEATED;
        vx = 0.0f;
        return true;
    }
    state = BOSS_HURT;
    return false;
}

void Boss::destroyTextures() {
    for (SDL_Texture*& t : frames) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
}

// Stores the variant as given but builds from the clamped one, so 12 draws variant 9; the boss is
// marked placed even when no texture is made.
void Boss::loadSprites(SDL_Renderer* renderer, int newVariant) {
    destroyTextures();
    variant = newVariant;
    placed = true;
    const int lookup = std::clamp(newVariant, 0, kBossVariants - 1);
    for (int f = 0; f < 2; ++f) {
        const std::vector<uint32_t> pixels = buildBossFrame(lookup, f);
        frames[f] = createTextureFromPixels(renderer, pixels.data(), kBossFrameW, kBossFrameH);
    }
}

SDL_Texture* createTextureFromPixels(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h) {
    if (!renderer) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    // Copied row by row because the surface pitch may be wider than w * 4 bytes.
    for (int row = 0; row < h; ++row)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                    pixels + static_cast<size_t>(row) * w, static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
