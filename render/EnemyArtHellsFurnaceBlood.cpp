#include "render/EnemyArtHells.h"
#include "render/EnemyParts.h"

// Soul Furnace (hot orange iron, rivets and seams that glow) and Blood
// Wastes (crimson flesh, drips and veins, bleached bone).

using namespace enemyparts;

namespace {

// --- Soul Furnace ---

// 56: the ghost of a stoker, glowing at the seams, dripping molten metal.
constexpr EnemyPart kFurnaceShade[] = {
    FA(255, 136,  34,  20,    -2, -1, 14, 18),  // faint glow
    T(                         1,  1,  8, 12),  // body
    T(                         1, 13,  2,  2),
    T(                         4, 13,  2,  3),
    T(                         7, 13,  2,  2),
    F(255, 238, 170,           1,  4,  8,  1),  // band
    F(255,  68,   0,           2,  8,  6,  4),  // belly
    Eye(255, 255, 204,         5,  1),
    F(255, 255, 170,           5,  5,  4,  2),  // mouth
    F( 34,   0,   0,           6,  5,  2,  1),
    F(255,  85,   0,           4, 16,  1,  2),  // drip
    Outline,
};

// 57: a heap of slag built into a man, an ember smouldering on its shoulder.
constexpr EnemyPart kCinderGolem[] = {
    F( 51,  24,   8,           1,  2, 14, 15),  // rim
    T(                         2,  3, 12, 13),  // body
    T(                         5,  0,  6,  3),  // head
    F(119,  56,  20,           4,  7,  8,  7),  // core
    L(255,  85,   0,           2, 10, 13, 10),  // seams
    L(255,  85,   0,           7,  4,  7, 15),
    F( 68,  34,   8,          11,  3,  5,  4),  // shoulder
    FP(255, 102,   0, 200, 55, 13,  4,  2,  2),  // ember
    Eye(255, 136,   0,         7,  1),
    Outline,
    Feet,
    HpBar,
};

// 58: a bloated bag of hot air, its mouth breathing with the pulse.
constexpr EnemyPart kBellowsDemon[] = {
    T(                         1,  1, 10, 12),  // body
    T(                         0,  3, 12,  8),
    F(255, 102,   0,           2,  3,  8,  8),  // core
    F(204,  68,   0,           0,  5, 12,  1),  // bands
    F(204,  68,   0,           0,  9, 12,  1),
    F( 34,   0,   0,           4,  6,  8,  6),  // mouth
    FP(255, 255, 170, 200, 30, 6,  8,  4,  2),
    Eye(255, 136,   0,         6,  2),
    Outline,
};

// 59: a wraith studded with loose rivets, burning where it walks.
constexpr EnemyPart kRivetWraith[] = {
    FA(255,  68,   0,  60,    -4, 12,  6,  4),  // trail
    T(                         1,  1,  8, 12),  // body
    F(153,  85,  34,           3,  4,  4,  8),  // core
    F(255,  68,   0,           2,  6,  1,  1),  // rivets
    F(255,  68,   0,           5,  6,  1,  1),
    F(255,  68,   0,           7,  6,  1,  1),
    F(255,  68,   0,           2, 10,  1,  1),
    F(255,  68,   0,           5, 10,  1,  1),
    F(255,  68,   0,           7, 10,  1,  1),
    Eye(255, 136,  34,         5,  2),
    Outline,
    Feet,
};

// 60: a pumping engine whose piston head rises with A.
constexpr EnemyPart kMoltenPiston[] = {
    F( 85,  34,   8,           0,  5, 14, 13),  // rim
    T(                         1,  6, 12, 11),  // body
    F(136,  68,  20,           3,  9,  8,  6),  // core
    F( 68,  26,   6,           4,  2,  6,  4),  // cylinder
    F(102,  42,  10,           6,  1,  2,  2).withA(0, -2, 0, 2),  // rod
    F(119,  51,  10,           3,  0,  8,  2).withA(0, -2),  // piston head
    F(255,  85,   0,           2, 15, 10,  2),  // glow at the base
    Outline,
    HpBar,
};

// 61: a tiny horned imp carrying a ladle of fire.
constexpr EnemyPart kSmeltImp[] = {
    T(                         1,  2,  6,  7),  // body
    F(255, 119,   0,           2,  4,  4,  4),  // core
    F(255,  68,   0,           1,  0,  1,  2),  // horns
    F(255,  68,   0,           6,  0,  1,  2),
    Eye(255, 204,   0,         3,  3),
    L(102,  51,  17,           6,  7, 10,  3),  // ladle
    FP(255, 136,   0, 200, 55, 9,  1,  3,  2),  // fire in the bowl
    Outline,
    Feet,
};

// --- Blood Wastes ---

// 62: red mist in a tattered shape, dripping from its hem.
constexpr EnemyPart kSanguineWraith[] = {
    TA(200,                    1,  1,  8, 11).alphaWithA(-20),  // body
    FA(238,  34,  34, 160,     3,  3,  4,  6),  // inner
    FA(204,   0,   0, 200,     1, 12,  2,  2).withA(0, 0, 0, 2),  // hem
    FA(204,   0,   0, 200,     4, 12,  2,  1).withA(0, 0, 0, 2),
    FA(204,   0,   0, 200,     7, 12,  2,  2).withA(0, 0, 0, 2),
    Eye(255, 255, 170,         5,  3),
};

// 63: a skinless hound, spines on its back, legs stepping.
constexpr EnemyPart kFleshHound[] = {
    T(                         0,  3, 11,  5),  // body
    F(187,  34,  34,           1,  4,  9,  3),
    F(204,  51,  51,           2,  4,  6,  1),
    F(136,   0,   0,           2,  1,  1,  2),  // spines
    F(136,   0,   0,           4,  2,  1,  1),
    F(136,   0,   0,           6,  1,  1,  2),
    F(136,   0,   0,           8,  2,  1,  1),
    F(170,  17,  17,           9,  1,  5,  5),  // head
    Eye(255,  85,   0,        10,  2),
    Outline,
    F(153,  17,  17,           2,  7,  2,  3).withA(1, 0),  // legs
    F(153,  17,  17,           6,  7,  2,  3).withA(-1, 0),
    F(153,  17,  17,          10,  7,  2,  3).withA(1, 0),
    HpBar,
};

// 64: a clotted giant, veined and dripping at its base.
constexpr EnemyPart kCrimsonGolem[] = {
    T(                         1,  3, 14, 14),  // body
    T(                         4,  0,  8,  4),
    F(238,  51,  51,           2,  4, 12, 11),
    F(255,  85,  85,           4,  5,  6,  4),
    L(204,   0,   0,           3,  7,  6, 13),  // veins
    L(204,   0,   0,          12,  6, 10, 12),
    F(187,   0,   0,           2, 17,  1,  3),  // drips
    F(187,   0,   0,           5, 17,  1,  2),
    F(187,   0,   0,          10, 17,  1,  3),
    F(187,   0,   0,          13, 17,  1,  2),
    Eye(255, 255,  34,         8,  1),
    Outline,
    Feet,
    HpBar,
};

// 65: a bleached skeleton drawing a red arrow whose tip glows.
constexpr EnemyPart kBoneArcher[] = {
    F(204, 187, 153,           3,  0,  6,  5),  // skull
    F(255, 238, 204,           3,  0,  6,  2),
    F(170,  34,  34,           3,  2,  6,  1),  // band
    F(  0,   0,   0,           4,  3,  1,  1),  // sockets
    F(  0,   0,   0,           7,  3,  1,  1),
    F(204, 187, 153,           4,  5,  2,  7),  // spine
    F(204, 187, 153,           3,  6,  5,  1),  // ribs
    F(204, 187, 153,           3,  8,  5,  1),
    F(204, 187, 153,           3, 11,  4,  1),  // pelvis and legs
    F(204, 187, 153,           3, 12,  1,  4),
    F(204, 187, 153,           6, 12,  1,  4),
    L(136, 119,  85,           7,  2,  8,  4),  // bow
    L(136, 119,  85,           8,  4,  8, 10),
    L(136, 119,  85,           8, 10,  7, 12),
    L(204,   0,   0,           4,  7, 10,  7),  // arrow
    FP(255,  34,  34, 200, 40, 11,  6,  1,  3),  // tip glow
    Outline,
};

// 66: a crawler from a shallow grave, plated, legs heaving in turn.
constexpr EnemyPart kBarrowCrawler[] = {
    F(153,  17,  17,           0,  2, 16,  4),  // body
    T(                         0,  2, 16,  1),  // back
    F(187,  34,  34,           1,  3,  3,  2),  // plates
    F(187,  34,  34,           5,  3,  3,  2),
    F(187,  34,  34,           9,  3,  3,  2),
    F(187,  34,  34,          13,  3,  2,  2),
    Outline,
    F(119,   0,   0,           1,  6,  1,  2).withA(0, 1, 0, -1),  // legs
    F(119,   0,   0,           4,  7,  1,  1).withA(0, -1, 0, 1),
    F(119,   0,   0,           7,  6,  1,  2).withA(0, 1, 0, -1),
    F(119,   0,   0,          10,  7,  1,  1).withA(0, -1, 0, 1),
    F(119,   0,   0,          13,  6,  1,  2).withA(0, 1, 0, -1),
    HpBar,
};

// 67: a phantom threaded with veins, its aura throbbing with the pulse.
constexpr EnemyPart kVeinSpecter[] = {
    FP(255,  34,  34,  80, 20, -1, -1, 12, 16),  // aura
    TA(180,                    1,  1,  8, 10),  // body
    TA(180,                    1, 11,  2,  3),
    TA(180,                    4, 11,  2,  2),
    TA(180,                    7, 11,  2,  3),
    L(136,   0,   0,           2,  3,  4,  7),  // veins
    L(136,   0,   0,           4,  7,  3, 10),
    L(136,   0,   0,           7,  2,  6,  6),
    L(136,   0,   0,           6,  6,  7,  9),
    L(136,   0,   0,           4,  7,  6,  6),
    Eye(255,   0,   0,         5,  2),
};

}  // namespace

constexpr HellArt kSoulFurnaceArt = {
    drawEnemyParts<kFurnaceShade>,
    drawEnemyParts<kCinderGolem>,
    drawEnemyParts<kBellowsDemon>,
    drawEnemyParts<kRivetWraith>,
    drawEnemyParts<kMoltenPiston>,
    drawEnemyParts<kSmeltImp>,
};

constexpr HellArt kBloodWastesArt = {
    drawEnemyParts<kSanguineWraith>,
    drawEnemyParts<kFleshHound>,
    drawEnemyParts<kCrimsonGolem>,
    drawEnemyParts<kBoneArcher>,
    drawEnemyParts<kBarrowCrawler>,
    drawEnemyParts<kVeinSpecter>,
};
