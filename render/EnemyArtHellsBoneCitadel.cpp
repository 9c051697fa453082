#include <cmath>

#include "render/EnemyArtHells.h"
#include "render/EnemyParts.h"

// Bone Cathedral (bleached bone over dark rims, black sockets) and Demon
// Citadel (iron, dark red and burning weapons).

using namespace enemyparts;

namespace {

// --- Bone Cathedral ---

// 32: a helmed skeleton holding its sword up before it.
constexpr EnemyPart kSkeletonKnight[] = {
    F( 51,  40,  20,           4,  0,  7,  6),  // rim
    F( 51,  40,  20,           3,  6,  6,  7),
    F(238, 221, 187,           5,  0,  5,  2),  // skull top
    F( 68,  51,  24,           5,  2,  5,  1),  // band
    T(                         5,  3,  5,  2),  // face
    F( 17,   0,   0,           6,  3,  1,  1),  // sockets
    F( 17,   0,   0,           8,  3,  1,  1),
    T(                         5,  6,  2,  7),  // spine
    F(136, 119,  85,           4,  7,  4,  1),  // ribs
    F(136, 119,  85,           4,  9,  4,  1),
    T(                         4, 11,  4,  2),  // pelvis
    T(                         7,  8,  5,  1),  // sword arm
    L(136, 119,  85,          12,  3, 12, 11),  // sword
    F(136, 119,  85,          11,  9,  3,  1),
    F(255, 255, 221,          12,  1,  1,  2),  // blade tip
    Outline,
    Feet,
    HpBar,
};

// 33: a cage of ribs scuttling on bone legs.
constexpr EnemyPart kRibCrawler[] = {
    T(                         0,  1,  3,  1),  // ribs, back to front
    T(                         0,  2,  1,  4),
    T(                         2,  2,  1,  3),
    T(                         4,  1,  3,  1).withA(0, 1),
    T(                         4,  2,  1,  4).withA(0, 1),
    T(                         6,  2,  1,  3).withA(0, 1),
    T(                         8,  1,  3,  1),
    T(                         8,  2,  1,  4),
    T(                        10,  2,  1,  3),
    T(                        12,  1,  3,  1).withA(0, 1),
    T(                        12,  2,  1,  4).withA(0, 1),
    T(                        14,  2,  1,  3).withA(0, 1),
    F(187, 170, 136,           0,  3, 15,  1),  // spine
    Outline,
    F(204, 187, 153,           1,  6,  1,  2).withA(1, 0),  // legs
    F(204, 187, 153,           5,  6,  1,  2).withA(-1, 0),
    F(204, 187, 153,           9,  6,  1,  2).withA(1, 0),
    F(204, 187, 153,          13,  6,  1,  2).withA(-1, 0),
};

// 34: a skeletal dragon, ribs hanging from its spine, bone wings beating.
constexpr EnemyPart kBoneDrake[] = {
    F(204, 187, 153,          -4,  2,  5,  1).withA(0, 1),  // back wing
    F(204, 187, 153,          -4,  3,  1,  6).withA(0, 1),
    F(204, 187, 153,          -2,  3,  1,  5).withA(0, 1),
    F(204, 187, 153,          17,  2,  5,  1).withA(0, 1),  // front wing
    F(204, 187, 153,          21,  3,  1,  6).withA(0, 1),
    F(204, 187, 153,          19,  3,  1,  5).withA(0, 1),
    T(                         1,  4, 12,  2),  // spine
    T(                         0,  5,  2,  1),  // tail
    F(187, 170, 136,           3,  6,  2,  4),  // rib plates
    F(187, 170, 136,           6,  6,  2,  4),
    F(187, 170, 136,           9,  6,  2,  4),
    F(187, 170, 136,          12,  6,  2,  3),
    F(221, 204, 170,          12,  0,  6,  6),  // skull
    F(221, 204, 170,          14,  6,  4,  1),
    Eye( 17,   0,   0,        13,  1),
    Outline,
    Feet,
    HpBar,
};

// 35: a blazing skull streaking forward, a pale trail behind.
constexpr EnemyPart kSkullComet[] = {
    FA(204, 187, 153, 100,    -4,  3,  2,  4),  // trail
    FA(204, 187, 153, 100,    -2,  2,  3,  6),
    T(                         1,  0,  9,  8),  // skull
    T(                         3,  8,  5,  2),
    F(255, 255, 238,           3,  2,  6,  5),  // face
    F(  0,   0,   0,           4,  3,  2,  2),  // sockets
    F(  0,   0,   0,           7,  3,  2,  2),
    F( 34,  17,   0,           6,  5,  1,  1),  // nose
    F(255, 255, 255,           4,  7,  1,  2),  // teeth
    F(255, 255, 255,           6,  7,  1,  2),
    F(255, 255, 255,           8,  7,  1,  1),
    Outline,
};

// 36: a hooded cultist raising a bone bolt that flares with the pulse.
constexpr EnemyPart kAshAcolyte[] = {
    F(119, 112,  88,           1,  5,  8, 11),  // robe
    F(136, 128, 102,           3,  6,  4, 10),
    F(102,  96,  72,           2,  0,  7,  6),  // hood
    F( 68,  64,  48,           4,  2,  5,  4),  // face
    Eye(255, 204, 136,         5,  3),
    F(136, 128, 102,           7,  7,  2,  4).withA(0, -2),  // arm
    FP(255, 255, 204, 200, 0, 10,  6,  2,  2).withA(0, -2),  // bone bolt
    Outline,
};

// 37: a pale worm with a bony spine, its segments rippling.
constexpr EnemyPart kMarrowWorm[] = {
    T(                         0,  3,  2,  3).withA(0, 1),  // segments
    T(                         3,  2,  2,  4),
    T(                         6,  3,  2,  3).withA(0, 1),
    T(                         9,  1,  5,  6),
    F(187, 170, 136,           0,  2, 10,  1),  // spine
    F(221, 204, 170,           1,  1,  1,  1),  // studs
    F(221, 204, 170,           4,  1,  1,  1),
    F(221, 204, 170,           7,  1,  1,  1),
    Eye(255, 170,   0,        10,  3),
    Outline,
    HpBar,
};

// --- Demon Citadel ---

// 38: a sentry in full plate, spear upright at its front.
constexpr EnemyPart kIronGuard[] = {
    F( 51,  40,  40,           2,  0, 10, 15),  // rim
    T(                         3,  1,  8, 13),  // body
    F(119, 102, 102,           3,  2,  8,  2),  // helmet band
    F( 68,  51,  51,           6,  3,  5,  1),  // visor
    F( 85,  68,  68,           3,  9,  8,  1),  // belt
    F( 85,  68,  68,           3, 11,  8,  1),
    L(102,  85,  85,          12,  0, 12, 16),  // spear
    F(102,  68,  68,           9,  5,  4,  3),  // pauldron
    F(136,  85,  68,          10,  8,  2,  4),  // arm
    Outline,
    Feet,
    HpBar,
};

// 39: a hooded archer with a crossbow whose bolt glows with the pulse.
constexpr EnemyPart kHellfireArcher[] = {
    F(119,  34,   0,           1,  5,  8, 11),  // body
    T(                         3,  7,  4,  8),  // core
    F(170,  51,  17,           2,  0,  7,  6),  // hood
    Eye(255,  85,   0,         5,  2),
    F( 85,  34,   0,           4,  8,  5,  1),  // stock
    L( 85,  34,   0,           8,  5,  8, 11),  // bow
    FP(255, 170,   0, 200, 40, 10,  7,  2,  2),  // bolt glow
    Outline,
};

// 40: a demon swinging a chain; each link sways on its own beat.
constexpr EnemyPart kChainDemon[] = {
    T(                         1,  2, 10, 13),  // body
    F(153,  34,  34,           2,  3,  8, 10),
    F(187,  51,  51,           3,  4,  5,  5),
    Eye(255,   0,   0,         6,  3),
    Outline,
    Feet,
    HpBar,
};

void drawChainDemon(const EnemyPaint& p) {
    paintEnemyParts(p, kChainDemon);
    enemySetColour(p, 68, 51, 51);
    for (int i = 0; i < 3; ++i) {
        const int sway = static_cast<int>(2.0f * std::cos(static_cast<float>(i) + 3.0f * p.t));
        enemyFillRect(p, 10 + 2 * i, 8 + sway, 2, 2);
    }
}

// 41: a horned imp on one hopping leg, wings beating.
constexpr EnemyPart kBattlementImp[] = {
    F(136,  34,  17,          -3,  3,  4,  4).withA(0, 1),  // wings
    F(136,  34,  17,          -4,  2,  2,  2).withA(0, 1),
    F(136,  34,  17,           9,  3,  4,  4).withA(0, 1),
    F(136,  34,  17,          12,  2,  2,  2).withA(0, 1),
    T(                         1,  2,  8,  8),  // body
    F(187,  68,  34,           3,  4,  4,  5),  // core
    F(136,  34,  17,           2,  0,  1,  2),  // horns
    F(136,  34,  17,           7,  0,  1,  2),
    Eye(255, 136,   0,         5,  3),
    Outline,
    F(170,  51,  17,           4, 10,  2,  2).withA(0, 0, 0, -1),  // leg
};

// 42: a walking forge, its visor glowing with the pulse, a burning mace.
constexpr EnemyPart kFurnaceKnight[] = {
    F( 34,  12,   4,           1,  0, 14, 18),  // armour
    T(                         2,  1, 12, 16),
    F(102,  26,   6,           4,  7,  8,  7),  // core
    FP(255,  68,   0, 175, 80, 3,  3, 10,  2),  // visor
    L( 51,  14,   3,           2,  6, 13,  6),  // plates
    L( 51,  14,   3,           7,  6,  7, 16),
    L( 68,  34,  17,          16,  3, 16, 17),  // weapon
    L(255,  68,   0,          16,  0, 16,  2),  // fire
    Outline,
    Feet,
    HpBar,
};

// 43: the ghost of a besieger, red through its ragged shape.
constexpr EnemyPart kSiegeWraith[] = {
    FA(102,  34,  34, 180,     1,  0, 10, 11),  // body
    FA(102,  34,  34, 180,     1, 11,  3,  3),
    FA(102,  34,  34, 180,     5, 11,  3,  2),
    FA(102,  34,  34, 180,     9, 11,  2,  3),
    TA(160,                    2,  1,  8,  9),
    FA(136,  68,  68, 100,     2,  4,  8,  1),  // bands
    FA(136,  68,  68, 100,     2,  7,  8,  1),
    Eye(255,  34,   0,         6,  2),
};

}  // namespace

constexpr HellArt kBoneCathedralArt = {
    drawEnemyParts<kSkeletonKnight>,
    drawEnemyParts<kRibCrawler>,
    drawEnemyParts<kBoneDrake>,
    drawEnemyParts<kSkullComet>,
    drawEnemyParts<kAshAcolyte>,
    drawEnemyParts<kMarrowWorm>,
};

constexpr HellArt kDemonCitadelArt = {
    drawEnemyParts<kIronGuard>,
    drawEnemyParts<kHellfireArcher>,
    drawChainDemon,
    drawEnemyParts<kBattlementImp>,
    drawEnemyParts<kFurnaceKnight>,
    drawEnemyParts<kSiegeWraith>,
};
