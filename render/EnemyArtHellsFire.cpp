#include "render/EnemyArtHells.h"
#include "render/EnemyParts.h"

// The fire hells: Infernal Caverns (soot-brown cave dwellers with ember eyes)
// and Lava Abyss (dark crust split by molten orange).

using namespace enemyparts;

namespace {

// --- Infernal Caverns ---

// 20: a teardrop of flame whose tip licks up and down.
constexpr EnemyPart kEmberSprite[] = {
    FP(255,  68,   0, 40, 60, -1, -3, 12, 18),  // glow, its corners cut
    FP(255,  68,   0, 40, 60, -3, -1,  2, 14),
    FP(255,  68,   0, 40, 60, 11, -1,  2, 14),
    T(                         3,  2,  4,  9),  // flame
    T(                         2,  4,  6,  6),
    T(                         1,  6,  8,  3),
    T(                         4, 11,  2,  1),
    F(255, 136,   0,           2,  6,  6,  3),
    F(255, 136,   0,           3,  4,  4,  6),
    F(255, 204,  68,           4,  6,  2,  3),
    F(255,  85,   0,           4,  0,  2,  2).withA(0, 1),  // tip
    F(255,  85,   0,           5, -1,  1,  1).withA(0, 1),
    Eye(255, 255,   0,         5,  3),
};

void drawEmberSprite(const EnemyPaint& p) {
    paintEnemyParts(p, kEmberSprite);
    // Two sparks ride up and down either side with the glow.
    const int rise = static_cast<int>(5.0f * p.pulse);
    enemySetColour(p, 255, 204, 68);
    enemyFillRect(p, -2, 8 - rise, 1, 2);
    enemyFillRect(p, p.W + 1, 3 + rise, 1, 2);
}

// 21: a ragged rock spirit, its one eye smouldering in a head block.
constexpr EnemyPart kCaveWraith[] = {
    F( 68,  34,  14,           2,  3,  8, 10),  // rock body
    F( 68,  34,  14,           2, 13,  2,  3),  // ragged hem
    F( 68,  34,  14,           5, 13,  2,  2),
    F( 68,  34,  14,           8, 13,  2,  3),
    T(                         3,  6,  5,  6),  // core
    L( 34,  16,   6,           3,  5,  4,  9),  // cracks
    L( 34,  16,   6,           7,  9,  6, 12),
    F( 68,  34,  14,           5,  0,  6,  5),  // head
    FP(255,  68,   0, 60, 20,  5,  0,  6,  5),  // the eye's smoulder
    Eye(255,  68,   0,         6,  1),
    F( 51,  24,   8,           9,  6,  2,  6),  // arm
    F( 51,  24,   8,          10, 12,  1,  2),
    Outline,
};

// 22: a low bug of four segments rippling over its legs, spikes on its spine.
constexpr EnemyPart kAshCrawler[] = {
    F( 85,  51,  17,           1,  6,  1,  2).withA(1, 0),  // legs
    F( 85,  51,  17,           4,  6,  1,  2).withA(-1, 0),
    F( 85,  51,  17,           7,  6,  1,  2).withA(1, 0),
    F( 85,  51,  17,          10,  6,  1,  2).withA(-1, 0),
    T(                         0,  2,  3,  4).withA(0, 1, 0, -1),  // segments
    T(                         3,  2,  3,  4),
    T(                         6,  2,  3,  4).withA(0, 1, 0, -1),
    T(                         9,  2,  3,  4),
    F(119,  85,  51,           0,  2, 11,  1),  // spine
    F(136, 102,  68,           0,  0,  1,  2),  // spikes
    F(136, 102,  68,           2,  1,  1,  1),
    F(136, 102,  68,           4,  0,  1,  2),
    F(136, 102,  68,           6,  1,  1,  1),
    F(136, 102,  68,           8,  0,  1,  2),
    F(136, 102,  68,          10,  1,  1,  1),
    Eye(255,  34,   0,         8,  3),
};

// 23: a fat ringed grub with a glowing face.
constexpr EnemyPart kMagmaLarva[] = {
    F(204,  85,   0,           0,  4, 14,  6),  // orange base
    T(                         1,  2, 11,  7),  // grub
    T(                         2,  1,  8,  1),
    F(255, 136,   0,           2,  3,  8,  4),  // inner layer
    L(255,  51,   0,           4,  2,  4,  8),  // rings
    L(255,  51,   0,           7,  2,  7,  8),
    L(255,  51,   0,          10,  2, 10,  8),
    F(255, 204,   0,          11,  2,  3,  6),  // face
    Outline,
    HpBar,
};

// 24: a horned imp shaped like the rock it drops from, its eye set low.
constexpr EnemyPart kStalactiteImp[] = {
    F(102,  68,  34,           2,  0,  2,  3),  // horns
    F(102,  68,  34,           6,  0,  2,  3),
    T(                         1,  2,  8,  6),  // body
    F(153, 102,  68,           3,  3,  6,  4),  // face
    F(136,  85,  51,           2,  8,  6,  3),  // belly
    Eye(255, 102,   0,         5,  6),
    Outline,
    Feet,
};

// 25: a burnt shell around a hollow glowing through its cracks.
constexpr EnemyPart kCinderHusk[] = {
    F( 51,  24,   8,           1,  1, 12, 12),  // the hollow
    T(                         1,  3,  2, 10),  // shell
    T(                        11,  3,  2, 10),
    T(                         1,  3, 12,  1),
    T(                         3, 12,  8,  1),
    T(                         7,  0,  6,  4),  // head
    F( 51,  24,   8,           8,  1,  4,  3),
    L(255,  85,   0,           4,  5,  5,  8),  // cracks
    L(255,  85,   0,           5,  8,  4, 11),
    L(255,  85,   0,           9,  5, 10,  9),
    F(255, 170,  34,           6,  6,  1,  1),  // embers
    F(255, 170,  34,           9,  9,  1,  1),
    F(255, 170,  34,           5,  9,  1,  1),
    Eye(255, 102,   0,         8,  1),
    Outline,
    Feet,
    HpBar,
};

// --- Lava Abyss ---

// 26: a dark lizard with a molten belly and flames along its back.
constexpr EnemyPart kMagmaDrake[] = {
    F( 34,  16,   0,           1,  5, 11,  6),  // dark lizard
    F( 34,  16,   0,           0,  7,  2,  2),
    T(                         2,  5,  9,  3),  // hide
    F(255, 102,   0,           3,  8,  7,  2),  // belly
    F( 17,   8,   0,           4,  5,  1,  3),  // bands
    F( 17,   8,   0,           7,  5,  1,  3),
    F( 34,  16,   0,          10,  3,  3,  5),  // neck and head
    F( 34,  16,   0,          11,  1,  5,  5),
    F( 34,  16,   0,          13,  6,  3,  1),
    Eye(255,  68,   0,        12,  2),
    Outline,
    TopStrip(255, 136,   0,    2, 80),
    Feet,
    HpBar,
};

// 27: a chunk of rock burning in its own heat.
constexpr EnemyPart kPyroclast[] = {
    F(255,  68,   0,           1,  1,  8,  8),  // core
    F(255, 136,   0,           3,  3,  4,  4),
    T(                         4,  0,  2, 10),  // cross
    T(                         0,  4, 10,  2),
    F(119,  34,   0,           0,  0,  2,  2),  // studs
    F(119,  34,   0,           8,  0,  2,  2),
    F(119,  34,   0,           0,  8,  2,  2),
    F(119,  34,   0,           8,  8,  2,  2),
    Glow(255, 204,  68,        2, 60),
};

// 28: a molten giant swinging its front arm.
constexpr EnemyPart kLavaTitan[] = {
    F(221,  34,   0,           1,  4, 16, 14),  // body
    T(                         5,  0,  8,  5),  // head
    F(255, 102,   0,           4,  7,  9,  8),  // core
    L(255, 204,   0,           5,  8,  7, 11),  // cracks
    L(255, 204,   0,           7, 11,  6, 14),
    L(255, 204,   0,          11,  9, 10, 12),
    Eye(255, 255,   0,         9,  1),
    F(255,  85,   0,          14,  5,  4,  3),  // arm
    F(255,  85,   0,          15,  8,  3,  5).withA(0, 0, 0, 1),
    Outline,
    Feet,
    HpBar,
};

// 29: a slag blob on two legs that crouch and spring.
constexpr EnemyPart kSlagHopper[] = {
    T(                         1,  1,  8,  7),  // body
    F(255, 102,   0,           2,  2,  6,  5),
    F(255, 153,  51,           3,  3,  3,  2),
    Eye(255, 170,   0,         5,  2),
    FA(255,  85,   0, 80,      4, 12,  2,  2),  // drip
    Outline,
    F(255,  68,   0,           1,  8,  3,  2).withA(1, 0, -2, 2),  // legs
    F(255,  68,   0,           6,  8,  3,  2).withA(1, 0, -2, 2),
};

// 30: four coils of smoke, each swaying on its own beat.
constexpr SDL_Rect kDjinnSmoke[] = {
    {1, 0, 10, 7},
    {2, 6, 8, 4},
    {3, 9, 6, 4},
    {4, 12, 4, 4},
};

void drawSmokeDjinn(const EnemyPaint& p) {
    const int sway = paintSwayingLayers(p, kDjinnSmoke, 170, 85, 0, 120, 20, 3.0f);
    enemyEye(p, 1 + sway, 2, 255, 136, 0);
    enemyEye(p, 7 + sway, 2, 255, 136, 0);
}

// 31: a glass-black colossus, faceted, with embers in its cracks.
constexpr EnemyPart kObsidianGolem[] = {
    F( 17,   8,   4,           0,  3, 16, 13),  // body
    T(                         1,  4, 14, 11),
    F( 51,  26,  12,           2,  5,  5,  4),  // facets
    F( 51,  26,  12,           9,  9,  5,  5),
    F( 51,  26,  12,           3, 11,  4,  3),
    F( 17,   8,   4,           4,  0,  9,  4),  // head
    T(                         5,  1,  7,  3),
    L( 68,  34,  16,           2,  5,  6,  9),  // facet lines
    L( 68,  34,  16,           9,  9, 13, 13),
    L( 68,  34,  16,           7,  4,  9,  7),
    L(255,  68,   0,           4, 12,  7, 15),  // cracks
    L(255,  68,   0,          11,  5, 13,  8),
    Eye(255,  68,   0,         9,  1),
    Outline,
    Feet,
    HpBar,
};

}  // namespace

constexpr HellArt kInfernalCavernsArt = {
    drawEmberSprite,
    drawEnemyParts<kCaveWraith>,
    drawEnemyParts<kAshCrawler>,
    drawEnemyParts<kMagmaLarva>,
    drawEnemyParts<kStalactiteImp>,
    drawEnemyParts<kCinderHusk>,
};

constexpr HellArt kLavaAbyssArt = {
    drawEnemyParts<kMagmaDrake>,
    drawEnemyParts<kPyroclast>,
    drawEnemyParts<kLavaTitan>,
    drawEnemyParts<kSlagHopper>,
    drawSmokeDjinn,
    drawEnemyParts<kObsidianGolem>,
};
