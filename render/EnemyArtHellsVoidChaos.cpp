#include <cmath>

#include "render/EnemyArtHells.h"
#include "render/EnemyParts.h"

// Void Abyss (black bodies, violet light) and Pandemonium (the last hell,
// wearing every other hell's colours).

using namespace enemyparts;

namespace {

// --- Void Abyss ---

// 68: a black spider in a faint halo, its legs bending with A.
constexpr EnemyPart kVoidCrawler[] = {
    FA( 34,   0,  68,  60,    -2, -1, 16, 14),  // halo
    L( 34,   0,  68,           3,  5,  0,  2).withA(0, 0, 0, 1),  // legs: thigh, then shin
    L( 34,   0,  68,           0,  2, -1,  9).withA(0, 1),
    L( 34,   0,  68,           3,  7,  1,  5).withA(0, 0, 0, 1),
    L( 34,   0,  68,           1,  5,  0, 11).withA(0, 1),
    L( 34,   0,  68,           8,  5, 11,  2).withA(0, 0, 0, 1),
    L( 34,   0,  68,          11,  2, 12,  9).withA(0, 1),
    L( 34,   0,  68,           8,  7, 10,  5).withA(0, 0, 0, 1),
    L( 34,   0,  68,          10,  5, 11, 11).withA(0, 1),
    F(  0,   0,   0,           3,  3,  6,  6),  // body
    F( 17,   0,  34,           4,  4,  4,  4),  // core
    Eye(136,   0, 255,         6,  4),
};

// 69: a violet shade slipping through the dark, lit at its edges.
constexpr EnemyPart kRiftShade[] = {
    FA( 34,   0,  68, 200,     1,  0,  8, 13),  // body
    FA( 34,   0,  68, 200,     1, 13,  2,  3),
    FA( 34,   0,  68, 200,     4, 13,  2,  2),
    FA( 34,   0,  68, 200,     7, 13,  2,  3),
    TA(180,                    2,  2,  6, 10),
    FA(102,   0, 204, 150,     0,  2,  1, 11),  // edge bars
    FA(102,   0, 204, 150,     9,  2,  1, 11),
    Eye(136,   0, 255,         5,  3),
};

// 70: a hollow black construct, a core of violet light throbbing inside.
constexpr EnemyPart kNullGolem[] = {
    T(                         1,  3, 14, 14),  // body
    T(                         4,  0,  8,  4),
    F(  8,   0,  16,           3,  6, 10,  8),  // core
    L( 68,   0, 136,           1, 10, 14, 10),  // seams
    L( 68,   0, 136,           7,  4,  7, 16),
    FP(102,   0, 204, 200, 30, 5,  7,  6,  6),  // core glow
    Eye(136,   0, 255,         8,  1),
    Outline,
    Feet,
    HpBar,
};

// 71: a speck of undoing in a violet glow.
constexpr EnemyPart kEntropySprite[] = {
    T(                         1,  2,  6,  6),  // core
    F(136,   0, 255,           2,  3,  4,  4),
    F(170,   0, 255,           3,  0,  2, 10),  // cross
    F(170,   0, 255,           0,  4,  8,  2),
    F( 51,   0, 102,           0,  1,  2,  2),  // studs
    F( 51,   0, 102,           6,  1,  2,  2),
    F( 51,   0, 102,           0,  7,  2,  2),
    F( 51,   0, 102,           6,  7,  2,  2),
    Glow(102,   0, 255,        3, 80),
};

// 72: a dragon of the endless dark, its breath glowing along its back.
constexpr EnemyPart kAbyssDrake[] = {
    F( 34,   0,  68,          -4,  2,  5,  4).withA(0, 1),  // wings
    F( 34,   0,  68,          -3,  6,  2,  3).withA(0, 1),
    F( 34,   0,  68,          17,  2,  5,  4).withA(0, 1),
    F( 34,   0,  68,          18,  6,  2,  3).withA(0, 1),
    F( 17,   0,  34,           1,  5, 12,  6),  // dark drake
    F( 17,   0,  34,           0,  7,  2,  2),
    T(                         2,  5, 10,  4),  // body
    F( 34,   0,  68,          11,  3,  3,  5),  // neck
    F( 51,   0, 102,          12,  1,  5,  5),  // head
    Eye(136,   0, 255,        12,  2),
    Outline,
    TopStrip( 68,   0, 136,    3, 120),
    Feet,
    HpBar,
};

// 73: a maw that swallows the light, a halo throbbing around it.
constexpr EnemyPart kStarDevourer[] = {
    FP( 51,   0, 102, 100, 40, -3, -3, 20, 20),  // halo
    F(  0,   0,   0,           0,  1, 14, 12),  // body
    F( 17,   0,  34,           1,  2,  6, 10),  // core
    F( 68,   0, 136,           2,  2, 12,  4),  // jaws
    F( 68,   0, 136,           2,  8, 12,  4),
    F(  0,   0,   0,           5,  5,  9,  4),  // mouth, gaping to the front
    F(  0,   0,   0,           9,  4,  5,  6),
    F(102,   0, 204,           7,  5,  1,  1),  // teeth
    F(102,   0, 204,          10,  4,  1,  1),
    F(102,   0, 204,          12,  4,  1,  2),
    F(102,   0, 204,           8,  8,  1,  1),
    F(102,   0, 204,          11,  9,  1,  1),
    F(102,   0, 204,          13,  8,  1,  2),
    HpBar,
};

// --- Pandemonium ---

// 74: a cackling imp marked with every hell's colour, a streak behind it.
constexpr EnemyPart kChaosImp[] = {
    FA(255,  34,  68,  80,    -4,  4,  5,  6),  // streak
    T(                         1,  1,  8, 12),  // body
    F(238,  51,  85,           3,  4,  4,  6),  // core
    F(255,  68,   0,           1,  1,  2,  2),  // corner marks
    F( 68, 204, 255,           7,  1,  2,  2),
    F( 68, 255,  68,           1, 11,  2,  2),
    F(136,   0, 255,           7, 11,  2,  2),
    F(255,  34,  34,           4, -2,  2,  2),  // mark on top
    Eye(255, 255,   0,         5,  4),
    Outline,
};

// 75: the horned lord of the last hell, a gem of each element on its chest.
constexpr EnemyPart kPandemon[] = {
    F(136,   0,  20,           2,  0,  2,  3),  // horns
    F(136,   0,  20,          10,  0,  2,  3),
    F( 68,   0,   8,           1,  2, 12, 15),  // rim
    T(                         2,  3, 10, 13),  // body
    F(187,   0,  34,           4,  7,  6,  7),  // core
    F(255,  68,   0,           3,  8,  2,  2),  // gems
    F( 68, 136, 255,           9,  8,  2,  2),
    F( 68, 170,  34,           3, 12,  2,  2),
    F(102,   0, 204,           9, 12,  2,  2),
    F(255, 255, 255,           6,  9,  2,  3),  // chest mark
    Eye(255,  68,   0,         7,  4),
    Outline,
    Feet,
    HpBar,
};

// 76: a warrior born of fire inside a halo cycling through every hue.
constexpr EnemyPart kHellborn[] = {
    T(                         1,  4, 10, 11),  // body
    T(                         3,  3,  6,  1),
    FP(255,  85,   0, 155, 100, 3,  6,  6,  6),  // core
    Eye(255, 255,   0,         6,  4),
    Outline,
    T(                         2,  1,  2,  3),  // horns, rising over the outline
    T(                         1, -1,  2,  2),
    T(                         8,  1,  2,  3),
    T(                         9, -1,  2,  2),
    Feet,
    HpBar,
};

void drawHellborn(const EnemyPaint& p) {
    // Three sines a third of a turn apart walk the halo round the colour wheel.
    const float a = 3.0f * p.t;
    enemySetColour(p, static_cast<int>(127.0f * std::sin(a) + 128.0f),
                   static_cast<int>(127.0f * std::sin(a + 2.094f) + 128.0f),
                   static_cast<int>(127.0f * std::sin(a + 4.189f) + 128.0f), 100);
    enemyFillRect(p, -2, -2, p.W + 4, p.H + 4);
    paintEnemyParts(p, kHellborn);
}

// 77: a titan of broken stone patched with rock from every other hell.
constexpr EnemyPart kRuinGolem[] = {
    F( 34,  10,   4,           1,  3, 18, 17),  // rim
    F( 34,  10,   4,           5,  0, 10,  4),
    T(                         2,  4, 16, 15),  // body
    T(                         6,  1,  8,  3),
    F( 68,  20,   8,           6,  9,  8,  7),  // core
    F( 34,  68,  17,           3,  6,  3,  3),  // patches
    F( 17,  17,  68,          14,  7,  3,  3),
    F(255,  51,   0,           4, 15,  3,  2),
    F(204, 187, 136,          13, 14,  3,  3),
    L(  0,   0,   0,           8,  5, 11, 10),  // cracks
    L(  0,   0,   0,          11, 12,  9, 18),
    Eye(255, 136,   0,        10,  1),
    Outline,
    Feet,
    HpBar,
};

// 78: a fallen angel with a burning lance, wings beating.
constexpr EnemyPart kArchonShade[] = {
    F( 85,   0,  34,          -4,  3,  4,  7).withA(0, 1),  // wings
    F( 85,   0,  34,          12,  3,  4,  7).withA(0, 1),
    F( 34,   0,  10,           2,  0,  8, 17),  // rim
    T(                         3,  1,  6, 15),  // body
    F(187,   0,  68,           4,  6,  4,  6),  // core
    Eye(255,  68, 255,         5,  2),
    L( 68,   0, 136,           7, 14, 14,  0),  // lance
    L(255,  68,   0,          14,  0, 15, -2),  // fire
    Outline,
    Feet,
    HpBar,
};

// 79: nested squares cycling through every hue around a white core.
void drawTotalEntropy(const EnemyPaint& p) {
    for (int k = 0; k < 5; ++k) {
        const float a = 1.25f * static_cast<float>(k) + 8.0f * p.t;
        enemySetColour(p, static_cast<int>(127.0f * std::sin(a) + 128.0f),
                       static_cast<int>(127.0f * std::cos(a + 2.0f) + 128.0f),
                       static_cast<int>(127.0f * std::sin(a + 4.0f) + 128.0f), 120 - 20 * k);
        const int s = 2 * (p.W / 2 - k);
        enemyFillRect(p, k, p.H / 2 - s / 2, s, s);
        SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
    }
    enemySetColour(p, 255, 255, 255);
    enemyFillRect(p, p.W / 2 - 2, p.H / 2 - 2, 4, 4);
}

}  // namespace

constexpr HellArt kVoidAbyssArt = {
    drawEnemyParts<kVoidCrawler>,
    drawEnemyParts<kRiftShade>,
    drawEnemyParts<kNullGolem>,
    drawEnemyParts<kEntropySprite>,
    drawEnemyParts<kAbyssDrake>,
    drawEnemyParts<kStarDevourer>,
};

constexpr HellArt kPandemoniumArt = {
    drawEnemyParts<kChaosImp>,
    drawEnemyParts<kPandemon>,
    drawHellborn,
    drawEnemyParts<kRuinGolem>,
    drawEnemyParts<kArchonShade>,
    drawTotalEntropy,
};
