#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The boss's life: it waits out its entry delay, enters, walks and dashes,
// flinches when stomped, falls and is gone.
enum BossState : uint32_t {
    BOSS_WAIT = 0,
    BOSS_ENTER = 1,
    BOSS_ACTIVE = 2,
    BOSS_HURT = 3,
    BOSS_DEFEATED = 4,
    BOSS_GONE = 5,
};

constexpr int kBossFrameW = 24;  // sprite px; drawn three times larger
constexpr int kBossFrameH = 36;
constexpr int kBossVariants = 10;
constexpr float kBossBodyW = 72.0f;   // world px
constexpr float kBossBodyH = 108.0f;  // world px
constexpr float kBossWalkMinX = 672.0f;  // world px, the arena's walls for walking
constexpr float kBossWalkMaxX = 3736.0f;
constexpr float kBossDashMaxX = 4408.0f;  // a dash may carry it to the world's edge
constexpr float kBossFloorY = 2062.0f;    // its top when standing
constexpr float kBossMeetX = 2204.0f;     // where every entry ends
constexpr float kBossMeetY = 1748.0f;
constexpr int kBossInvulnerableUpdates = 45;  // after a hit; counted in ACTIVE updates

// One stage boss. The stage loading resets it and, when the stage places one,
// gives it its settings and sprites; only then does the gameplay step run it.
class Boss {
public:
    Boss() = default;

    // Back to WAIT with full hit points; the stage settings stay. A reset boss
    // takes no part in the stage until `loadSprites` places it again.
    void reset();
    // One step; the player's position aims the dashes.
    void update(float dt, float playerX, float playerY);
    // A stomp: true when it defeated the boss. Only an ACTIVE boss that is not
    // invulnerable can be hit.
    bool takeHit();
    // Builds the two frames of `variant` (0..9, the nearest one when outside),
    // replacing the textures of an earlier boss. Only a stage that places a
    // boss loads its sprites, so this also makes the boss take part.
    void loadSprites(SDL_Renderer* renderer, int variant);
    void destroyTextures();

    int32_t variant = 0;
    int32_t maxHp = 5;
    int32_t entryMode = 0;     // 0..5, see the entry table in Boss.cpp
    float entryDelay = 10.0f;  // s in WAIT before entering
    BossState state = BOSS_WAIT;
    int32_t hp = 5;
    float x = 0.0f, y = 0.0f;    // top-left, world px
    float vx = 0.0f, vy = 0.0f;  // px/s
    float timer = 0.0f;          // s in the state
    float facing = 1.0f;         // +1 right, -1 left
    float animClock = 0.0f;      // runs at twice real time while it moves
    bool grounded = false;
    bool facingLeft = false;     // drawn mirrored
    int32_t invulnerable = 0;    // updates left
    float defeatProgress = 0.0f; // 0..1 while DEFEATED
    SDL_Texture* frames[2] = {nullptr, nullptr};
    bool placed = false;         // the current stage places this boss

private:
    void startEntry();
    void updateEnter(float dt);
    void updateActive(float dt, float playerX);
};

// A w x h ARGB texture with alpha blending; null when SDL cannot make it.
SDL_Texture* createTextureFromPixels(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h);

// BossFrames.cpp: frame 0 or 1 of a variant (clamped to 0..9) as 24 x 36 ARGB
// words, row by row from the top.
std::vector<uint32_t> buildBossFrame(int variant, int frame);

// Seconds until touching a boss hurts again; one for the whole run, lowered
// by the gameplay step while the player touches an active boss.
float& bossContactTimer();
