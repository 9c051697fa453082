#include <cmath>

#include "render/EnemyArtHells.h"
#include "render/EnemyParts.h"

// Frozen Torment (pale ice blues, translucent frost) and Plague Marshes
// (swamp greens, rot and drifting spores).

using namespace enemyparts;

namespace {

// --- Frozen Torment ---

// 44: a frost phantom under a crown of icicles, flickering with A.
constexpr EnemyPart kIceSpecter[] = {
    TA(170,                    1,  2,  8, 11).alphaWithA(-20),  // body
    TA(170,                    1, 13,  2,  3).alphaWithA(-20),
    TA(170,                    4, 13,  2,  2).alphaWithA(-20),
    TA(170,                    7, 13,  2,  3).alphaWithA(-20),
    FA(170, 204, 255, 120,     2,  4,  6,  8),  // inner layers
    FA(204, 238, 255, 100,     3,  5,  4,  5),
    F(136, 187, 255,           1,  0,  1,  2),  // icicles
    F(136, 187, 255,           3,  1,  1,  1),
    F(136, 187, 255,           6,  1,  1,  1),
    F(136, 187, 255,           8,  0,  1,  2),
    Eye( 68, 153, 255,         5,  5),
};

// 45: an ice-plated beetle on six stepping legs, spikes along its back.
constexpr EnemyPart kFrostBeetle[] = {
    F( 68, 102, 136,           0,  2, 10,  4),  // shell
    T(                         1,  2,  8,  3),
    F(136, 170, 204,           1,  3,  8,  1),  // band
    F( 51,  85, 119,           1,  1,  1,  1),  // spikes
    F( 51,  85, 119,           3,  0,  1,  2),
    F( 51,  85, 119,           5,  0,  1,  2),
    F( 51,  85, 119,           7,  1,  1,  1),
    F(102, 136, 170,           9,  3,  3,  4),  // head
    F( 51,  85, 119,          12,  5,  1,  2),  // mandible
    Outline,
    F( 68, 102, 136,           3,  6,  1,  2).withA(-1, 0),  // far legs
    F( 68, 102, 136,           6,  6,  1,  2).withA(-1, 0),
    F( 68, 102, 136,           9,  6,  1,  2).withA(-1, 0),
    F( 51,  85, 119,           1,  6,  1,  2).withA(1, 0),  // near legs
    F( 51,  85, 119,           4,  6,  1,  2).withA(1, 0),
    F( 51,  85, 119,           7,  6,  1,  2).withA(1, 0),
};

// 46: a frozen dragon breathing frost over its back, wings beating.
constexpr EnemyPart kCryoDrake[] = {
    F(153, 204, 255,          -4,  3,  4,  3).withA(0, 1),  // wings
    F(153, 204, 255,          -3,  6,  2,  2).withA(0, 1),
    F(153, 204, 255,          16,  3,  4,  3).withA(0, 1),
    F(153, 204, 255,          17,  6,  2,  2).withA(0, 1),
    T(                         1,  5, 11,  6),  // body
    T(                         0,  7,  2,  2),
    F(170, 221, 255,           3,  8,  7,  2),  // core
    F(102, 153, 204,          10,  3,  3,  5),  // neck and head
    F(102, 153, 204,          11,  1,  5,  5),
    F(136, 187, 255,          14,  4,  2,  2),  // snout
    Eye( 68, 204, 255,        11,  2),
    Outline,
    TopStrip(170, 221, 255,    2, 60),
    Feet,
    HpBar,
};

// 47: a pellet of living hail in a cold glow.
constexpr EnemyPart kHailSprite[] = {
    T(                         1,  2,  6,  6),  // core
    F(136, 187, 255,           3,  0,  2, 10),  // cross
    F(136, 187, 255,           0,  4,  8,  2),
    F(204, 238, 255,           3,  4,  2,  2),  // centre
    F(102, 153, 204,           0,  1,  2,  2),  // studs
    F(102, 153, 204,           6,  1,  2,  2),
    F(102, 153, 204,           0,  7,  2,  2),
    F(102, 153, 204,           6,  7,  2,  2),
    Glow(204, 238, 255,        2, 40),
};

// 48: a hulking troll with a cracked hide and a heavy fist.
constexpr EnemyPart kPermafrostTroll[] = {
    F( 51,  85, 119,           1,  2, 15, 17),  // rim
    F( 51,  85, 119,           6,  0,  9,  3),
    T(                         2,  3, 13, 15),  // body
    T(                         7,  1,  7,  3),
    F(119, 153, 187,           7,  2,  8,  2),  // brow
    Eye(136, 204, 255,        10,  4),
    L( 85, 119, 153,           3,  8,  6, 13),  // cracks
    L( 85, 119, 153,           8, 12, 10, 16),
    F( 85, 119, 153,          14,  7,  3,  8),  // arm
    F(102, 136, 170,          14, 15,  4,  3),  // fist
    Outline,
    Feet,
    HpBar,
};

// 49: five veils of snow, each swaying on its own beat.
constexpr SDL_Rect kBlizzardVeils[] = {
    {1, 0, 8, 4},
    {1, 3, 8, 4},
    {2, 6, 6, 4},
    {2, 9, 6, 4},
    {3, 12, 4, 4},
};

void drawBlizzardShade(const EnemyPaint& p) {
    const int sway = paintSwayingLayers(p, kBlizzardVeils, 221, 238, 255, 100, 15, 4.0f);
    enemyEye(p, 5 + sway, 2, 170, 204, 255);
}

// --- Plague Marshes ---

// 50: a swamp corpse with marsh gas bubbling off its head.
constexpr EnemyPart kBogWraith[] = {
    F( 34,  85,  20,           1,  1,  8, 14),  // base
    T(                         2,  2,  6, 12),  // body
    F( 68, 119,  34,           2,  8,  6,  2),  // band
    F( 17,  51,   8,           3,  5,  2,  2),  // spots
    F( 17,  51,   8,           5, 11,  2,  1),
    Eye( 68, 255,  34,         5,  3),
    FP(102, 170,  51, 120, 60, 3, -3,  2,  2).withA(0, -1),  // bubbles
    FP(102, 170,  51, 120, 60, 6, -2,  1,  1).withA(0, 1),
    FP(102, 170,  51, 120, 60, 5, -4,  1,  1).withA(1, 0),
    Outline,
    Feet,
};

// 51: a spotted mushroom hopping on one stretching foot.
constexpr EnemyPart kSporeHopper[] = {
    F( 68, 136,  34,           4,  6,  4,  5),  // stalk
    T(                         0,  2, 12,  4),  // cap
    T(                         2,  1,  8,  1),
    T(                         4,  0,  4,  1),
    F(102, 170,  51,           1,  3, 10,  2),
    F(136, 204,  68,           2,  2,  5,  2),
    F(204, 255, 102,           2,  3,  2,  1),  // spots
    F(204, 255, 102,           6,  1,  2,  1),
    F(204, 255, 102,           9,  3,  2,  1),
    Outline,
    F( 51, 102,  17,           3, 10,  6,  1).withA(0, 0, 0, 1),  // foot
};

// 52: a flat slimy parasite on five rippling legs, mouth gaping forward.
constexpr EnemyPart kPlagueLeech[] = {
    F( 26,  85,  13,           0,  2, 12,  3),  // body
    T(                         1,  1, 10,  2),  // back
    F( 51, 119,  24,           2,  3,  9,  1),  // band
    F( 51, 136,  34,          -3,  3,  3,  1),  // tail spine
    F( 17,  51,   8,          11,  1,  3,  4),  // head
    FA( 34, 102,  17, 150,    13,  2,  2,  2),  // mouth
    Outline,
    F( 34,  85,  16,           2,  5,  1,  1).withA(1, 0),  // legs
    F( 34,  85,  16,           4,  5,  1,  1).withA(-1, 0),
    F( 34,  85,  16,           6,  5,  1,  1).withA(1, 0),
    F( 34,  85,  16,           8,  5,  1,  1).withA(-1, 0),
    F( 34,  85,  16,          10,  5,  1,  1).withA(1, 0),
    HpBar,
};

// 53: a mycelium giant capped with mushrooms.
constexpr EnemyPart kFungalGolem[] = {
    F( 51, 102,  26,           1,  3, 14, 14),  // base
    T(                         2,  4, 12, 12),  // body
    F( 85, 136,  34,           5,  7,  6,  6),  // core
    L( 68, 119,  34,           3,  6,  5, 14),  // mycelium
    L( 68, 119,  34,          12,  7, 10, 14),
    F(119, 170,  51,           0,  3,  5,  2),  // caps
    F(119, 170,  51,          11,  3,  5,  2),
    F(119, 170,  51,           5,  0,  7,  3),
    Eye(136, 255,  68,         9,  4),
    Outline,
    Feet,
    HpBar,
};

// 54: three puffs of sickly mist circling an eye, breathing with the pulse.
void drawMiasmaSprite(const EnemyPaint& p) {
    const int size = 5 + static_cast<int>(std::lround(2.0f * p.pulse));
    for (int k = 0; k < 3; ++k) {
        const float a = 2.0f * p.t + 2.094f * static_cast<float>(k);
        const int cx = p.W / 2 + static_cast<int>(3.0f * std::cos(a));
        const int cy = p.H / 2 + static_cast<int>(3.0f * std::sin(a));
        enemySetColour(p, 85, 204, 51, 100 - 25 * k);
        enemyFillRect(p, cx - size / 2, cy - size / 2, size, size);
    }
    enemyEye(p, 4, 4, 136, 255, 68);
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
}

// 55: a bramble-backed creeper, its segments rippling under eight thorns.
constexpr EnemyPart kThornCrawler[] = {
    T(                         0,  3,  3,  4),  // segments
    T(                         3,  3,  3,  4).withA(0, 1, 0, -1),
    T(                         6,  3,  3,  4),
    T(                         9,  3,  3,  4).withA(0, 1, 0, -1),
    T(                        12,  3,  3,  4),
    F( 51, 102,  17,          12,  2,  4,  5),  // head
    F( 34,  85,   8,           1,  1,  1,  3),  // thorns
    F( 34,  85,   8,           3,  2,  1,  2),
    F( 34,  85,   8,           5,  1,  1,  3),
    F( 34,  85,   8,           7,  2,  1,  2),
    F( 34,  85,   8,           9,  1,  1,  3),
    F( 34,  85,   8,          11,  2,  1,  2),
    F( 34,  85,   8,          13,  1,  1,  2),
    F( 34,  85,   8,          14,  1,  1,  1),
    Eye( 68, 255,  34,        12,  4),
    Outline,
    HpBar,
};

}  // namespace

constexpr HellArt kFrozenTormentArt = {
    drawEnemyParts<kIceSpecter>,
    drawEnemyParts<kFrostBeetle>,
    drawEnemyParts<kCryoDrake>,
    drawEnemyParts<kHailSprite>,
    drawEnemyParts<kPermafrostTroll>,
    drawBlizzardShade,
};

constexpr HellArt kPlagueMarshesArt = {
    drawEnemyParts<kBogWraith>,
    drawEnemyParts<kSporeHopper>,
    drawEnemyParts<kPlagueLeech>,
    drawEnemyParts<kFungalGolem>,
    drawMiasmaSprite,
    drawEnemyParts<kThornCrawler>,
};
