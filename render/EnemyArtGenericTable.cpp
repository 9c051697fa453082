#include <cmath>

#include "render/EnemyArtGeneric.h"
#include "render/EnemyParts.h"

// The generic enemies 1-19 as part lists, each laid out facing right (front
// on the right); code only for the parts that move by the pulse's position
// or the enemy's own clock.

using namespace enemyparts;

namespace {

// 1: a green turtle shell, its little head peeking out low at the front.
constexpr EnemyPart kShell[] = {
    F( 51, 136,  51,           3,  1,  5,  1),  // shell, a dome over its rim
    F( 51, 136,  51,           2,  2,  7,  1),
    F( 51, 136,  51,           1,  3,  9,  8),
    T(                         3,  2,  5,  1),
    T(                         2,  3,  7,  5),
    F(102, 204, 102,           3,  3,  2,  2),  // highlight
    F(153, 255, 153,           3,  3,  1,  1),  // shine
    F( 34, 119,  34,           5,  2,  1,  6),  // seams
    F( 34, 119,  34,           1,  8,  9,  1),
    F( 34, 119,  34,           3,  9,  1,  2),
    F( 34, 119,  34,           7,  9,  1,  2),
    F(136, 221,  68,           8,  6,  4,  5),  // head
    F(255, 255, 204,           9,  7,  2,  2),  // eye
    F( 17,   0,   0,          10,  7,  1,  2),
    Outline,
};

// 2: a red lump under a row of grey spikes.
constexpr EnemyPart kSpiky[] = {
    T(                         1,  4, 10,  9),  // body
    F(238, 119,  85,           1,  5, 10,  2),  // light band
    F(153,  51,  26,           1, 11, 10,  2),  // underside
    F(255, 136,  68,           2,  8,  2,  2),  // dots
    F(255, 136,  68,           4, 10,  1,  1),
    F(255, 204,   0,           7,  7,  3,  3),  // eye
    F( 34,   0,   0,           8,  8,  2,  2),
    Outline,
    F( 68,  68,  68,           0,  2, 12,  2),  // spikes, drawn over the outline
    F( 68,  68,  68,           1,  0,  1,  2),
    F( 68,  68,  68,           4,  0,  1,  2),
    F( 68,  68,  68,           7,  0,  1,  2),
    F( 68,  68,  68,          10,  0,  1,  2),
    F(170, 170, 170,           1,  1,  1,  3),  // light cores
    F(170, 170, 170,           4,  1,  1,  3),
    F(170, 170, 170,           7,  1,  1,  3),
    F(170, 170, 170,          10,  1,  1,  3),
    F(255, 255, 255,           1,  0,  1,  1),  // points
    F(255, 255, 255,           4,  0,  1,  1),
    F(255, 255, 255,           7,  0,  1,  1),
    F(255, 255, 255,          10,  0,  1,  1),
};

// 3: a blue eye on legs, one foot coiling and springing flat.
constexpr EnemyPart kJumper[] = {
    T(                         1,  1,  8,  9),  // body
    F(119, 153, 238,           1,  1,  3,  2),  // highlights
    F(119, 153, 238,           1,  3,  1,  4),
    F(255, 255, 255,           4,  2,  5,  4),  // eye
    F( 34,   0, 136,           6,  3,  3,  2),  // iris
    F( 68,   0, 255,           7,  4,  1,  1),  // pupil
    F(255, 255, 255,           7,  3,  1,  1),  // glint
    F(255, 255, 255,           5,  7,  4,  1),  // mouth
    Outline,
    F( 51,  85, 187,           2, 10,  2,  4),  // legs; the front foot coils tall, springs flat with A
    F( 51,  85, 187,           6, 10,  2,  4).withA(-1, 2, 2, -2),
};

// 4: a purple beetle on beating glassy wings.
constexpr EnemyPart kFlyerBody[] = {
    F( 68,  34, 136,           2,  1, 10,  8),  // body
    F( 68,  34, 136,           1,  2, 12,  6),
    T(                         2,  3, 10,  2),  // light band
    F( 34,  17,  68,           4,  5,  1,  3),  // stripes
    F( 34,  17,  68,           7,  5,  1,  3),
    F(255,  68,   0,          10,  2,  3,  3),  // eye
    F(255, 170,   0,          11,  3,  2,  2),  // iris
    F(255, 255, 136,          11,  3,  1,  1),  // glint
};

// A wing's rows from its tip down to its root at the body's shoulder, for
// the back wing; the front wing is its mirror across the body.
constexpr SDL_Rect kFlyerWing[] = {
    {-4, 0, 4, 1},
    {-4, 1, 6, 1},
    {-2, 2, 4, 1},
};

void drawFlyer(const EnemyPaint& p) {
    // The wings rise and fall with the pulse, their glass brightening as
    // they rise.
    const int top = 2 - static_cast<int>(3.0f * p.pulse);
    enemySetColour(p, 136, 204, 255, 120 + static_cast<int>(60.0f * p.pulse));
    for (const SDL_Rect& r : kFlyerWing) {
        enemyFillRect(p, r.x, top + r.y, r.w, r.h);
        enemyFillRect(p, p.W - r.x - r.w, top + r.y, r.w, r.h);
    }
    paintEnemyParts(p, kFlyerBody);
}

// 5: a bat, its wings beating down while A is set.
constexpr EnemyPart kBat[] = {
    F( 68,  51, 102,          -4,  1,  2,  3).withA(0, 2),  // back wing, tip to root
    F( 85,  68, 128,          -2,  1,  2,  4).withA(0, 2),
    F(102,  85, 145,           0,  1,  3,  5).withA(0, 2),
    F( 68,  51, 102,          14,  1,  2,  3).withA(0, 2),  // front wing
    F( 85,  68, 128,          12,  1,  2,  4).withA(0, 2),
    F(102,  85, 145,           9,  1,  3,  5).withA(0, 2),
    F( 51,  17,  68,           3,  1,  6,  6),  // body
    F( 68,  34,  85,           4,  4,  4,  2),
    F(255,  68,   0,           6,  2,  3,  2),  // eye
    F(255, 136,   0,           7,  3,  2,  1),
    F(255, 255, 170,           7,  2,  1,  1),
    Outline,
    F( 51,  17,  68,           4, -2,  1,  3),  // ears
    F( 51,  17,  68,           7, -2,  1,  3),
};

// 6: a crab, claws raised beyond both sides, three legs a side scuttling.
constexpr EnemyPart kCrab[] = {
    T(                         1,  2, 12,  5),  // shell
    T(                         3,  1,  8,  1),
    F(238, 119, 119,           3,  2,  4,  1),  // highlight
    F(238, 187, 136,           2,  6, 10,  2),  // belly
    Outline,
    F(255, 255, 255,           4,  0,  2,  2),  // eyes
    F(255, 255, 255,           8,  0,  2,  2),
    F( 34,   0,   0,           5,  1,  1,  1),
    F( 34,   0,   0,           9,  1,  1,  1),
    F(255, 255, 255,           5,  0,  1,  1),
    F(255, 255, 255,           9,  0,  1,  1),
    F(187,  51,  51,          -3,  2,  4,  1).withA(0, 1),  // back claw
    F(187,  51,  51,          -3,  4,  4,  1).withA(0, 1),
    F(187,  51,  51,           0,  2,  1,  3).withA(0, 1),
    F(255, 153, 136,          -3,  2,  1,  1).withA(0, 1),
    F(255, 153, 136,          -3,  4,  1,  1).withA(0, 1),
    F(187,  51,  51,          13,  2,  4,  1).withA(0, 1),  // front claw
    F(187,  51,  51,          13,  4,  4,  1).withA(0, 1),
    F(187,  51,  51,          13,  2,  1,  3).withA(0, 1),
    F(255, 153, 136,          16,  2,  1,  1).withA(0, 1),
    F(255, 153, 136,          16,  4,  1,  1).withA(0, 1),
    F(153,  34,  34,           1,  8,  1,  2).withA(1, 0),  // legs
    F(153,  34,  34,           3,  8,  1,  2).withA(-1, 0),
    F(153,  34,  34,           5,  8,  1,  2).withA(1, 0),
    F(153,  34,  34,           8,  8,  1,  2).withA(1, 0),
    F(153,  34,  34,          10,  8,  1,  2).withA(-1, 0),
    F(153,  34,  34,          12,  8,  1,  2).withA(1, 0),
    HpBar,
};

// 7: a hunched olive creeper, its long arm reaching ahead.
constexpr EnemyPart kStalker[] = {
    F( 51,  51,  26,           2,  3,  4,  1),  // hunched back
    F( 51,  51,  26,           1,  4,  6,  6),
    T(                         2,  4,  5,  7),  // body
    F(102, 102,  51,           5,  5,  2,  5),  // lit chest
    F( 85,  68,  34,           5,  1,  4,  4),  // head
    F(255, 221,   0,           6,  2,  3,  1),  // eye
    F( 34,   0,   0,           8,  2,  1,  1),
    F(136, 136,  68,           6,  5,  2,  1),  // arm
    F(136, 136,  68,           8,  5,  1,  7).withA(0, 1),
    F(136, 136,  68,           7, 12,  2,  1).withA(0, 1),
    F( 51,  51,  17,           3, 11,  1,  3).withA(0, 0, 0, 1),  // legs
    F( 51,  51,  17,           5, 11,  1,  4),
    Outline,
};

// 8 and 11: a ball in four shades with a cross turning on the enemy's clock.
void drawTurningCross(const EnemyPaint& p, int r, int g, int b) {
    // Half a turn per second of the enemy's clock; the ball's centre may fall
    // between pixels, so the ends are rounded from it.
    const float angle = 3.14159265f * p.animClock;
    const float cx = static_cast<float>(p.W - 1) * 0.5f, cy = static_cast<float>(p.H - 1) * 0.5f;
    const float reach = static_cast<float>(p.W) * 0.5f - 1.5f;
    enemySetColour(p, r, g, b);
    for (float a : {angle, angle + 1.5707963f}) {
        const float dx = std::cos(a) * reach, dy = std::sin(a) * reach;
        enemyLine(p, static_cast<int>(std::lround(cx - dx)), static_cast<int>(std::lround(cy - dy)),
                  static_cast<int>(std::lround(cx + dx)), static_cast<int>(std::lround(cy + dy)));
    }
}

constexpr EnemyPart kBouncerBall[] = {
    F(153, 102,   0,           1,  1,  8,  8),  // ball
    T(                         1,  2,  7,  6),
    T(                         2,  1,  6,  7),
    F(238, 170,  34,           2,  2,  5,  4),
    F(255, 204,  85,           3,  2,  3,  2),
    F(255, 238, 170,           3,  2,  1,  1),  // shine
};
constexpr EnemyPart kBouncerBumpers[] = {
    Outline,
    F(136,  68,   0,           4, -2,  2,  2),  // bumpers
    F(136,  68,   0,           4, 10,  2,  2),
    F(136,  68,   0,          -2,  4,  2,  2),
    F(136,  68,   0,          10,  4,  2,  2),
    F(204, 136,  34,           4, -2,  2,  1),  // their tips
    F(204, 136,  34,           4, 11,  2,  1),
    F(204, 136,  34,          -2,  4,  1,  2),
    F(204, 136,  34,          11,  4,  1,  2),
};

void drawBouncer(const EnemyPaint& p) {
    paintEnemyParts(p, kBouncerBall);
    drawTurningCross(p, 187, 85, 0);
    paintEnemyParts(p, kBouncerBumpers);
}

// 9: a pale ghost flickering with its step, its hem rippling.
constexpr EnemyPart kGhost[] = {
    FA(136, 136, 204,  80,     0, -1, 12,  1).alphaWithA(-20),  // halo
    FA(136, 136, 204,  80,    -1,  0, 14, 11).alphaWithA(-20),
    TA(               160,     2,  0,  8,  1).alphaWithA(-20),  // body
    TA(               160,     1,  1, 10,  9).alphaWithA(-20),
    FA(170, 170, 221, 140,     2,  1,  6,  6).alphaWithA(-20),
    FA(204, 204, 255, 120,     3,  2,  3,  2).alphaWithA(-20),
    TA(               160,     1, 10,  2,  2).alphaWithA(-20).withA(1, 0),  // hem
    TA(               160,     5, 10,  2,  2).alphaWithA(-20).withA(1, 0),
    TA(               160,     9, 10,  2,  2).alphaWithA(-20).withA(1, 0),
    FA( 51,  51, 102, 120,    10,  5,  3,  2),  // arm
    F(255,  68, 255,           7,  3,  3,  2),  // eye
    F(255, 136, 255,           8,  3,  2,  1),
    F(255, 255, 255,           9,  3,  1,  1),
};

// 10: an empty suit of armour behind its shield.
constexpr EnemyPart kArmour[] = {
    T(                         2,  7, 10,  6),  // breastplate
    F(170, 170, 187,           2,  8, 10,  1),  // bands
    F(102, 102, 119,           2, 11, 10,  1),
    F(119, 119, 136,           3,  2,  8,  5),  // helmet
    F(170, 170, 187,           4,  2,  3,  2),
    F( 34,  34,  51,           6,  4,  5,  1),  // visor slit
    F(170, 204, 255,           9,  4,  1,  1),  // eye
    F(255, 170,   0,           3,  6,  8,  1),  // gold trim
    F(204,  68,   0,           3,  0,  5,  2),  // plume
    F(204,  68,   0,           2,  1,  1,  1),
    F(255, 102,   0,           4,  0,  3,  1),
    F(255, 170,   0,           9,  6,  4,  7),  // shield in its gold trim
    F(102, 102, 136,          10,  7,  2,  5),
    F(204, 204, 221,           3,  9,  1,  1),  // rivets
    F(204, 204, 221,           6,  9,  1,  1),
    Outline,
    Feet,
    HpBar,
};

// 11: see 8; a faint streak trails behind it.
constexpr EnemyPart kRollerBall[] = {
    FA(255, 136,   0,  60,    -2,  2,  3,  8),  // streak
    FA(255, 136,   0,  60,    -4,  4,  2,  4),
    F(153,  68,   0,           1,  1, 10, 10),  // ball
    T(                         1,  2,  9,  8),
    T(                         2,  1,  8,  9),
    F(238, 136,  34,           2,  2,  6,  5),
    F(255, 170,  68,           3,  3,  3,  2),
    F(255, 221, 153,           3,  3,  1,  1),  // shine
};

void drawRoller(const EnemyPaint& p) {
    paintEnemyParts(p, kRollerBall);
    drawTurningCross(p, 170, 85, 0);
    enemyOutline(p);
}

// 12: a hooded caster holding up a glowing orb on its staff.
constexpr EnemyPart kShooter[] = {
    T(                         2,  5,  7,  3),  // robe
    T(                         1,  8,  8,  5),
    F(119,  17,  17,           3,  9,  1,  4),  // folds
    F(119,  17,  17,           6,  9,  1,  4),
    F(136,  17,  17,           3,  1,  5,  1),  // hood
    F(136,  17,  17,           2,  2,  7,  4),
    F( 51,   8,   8,           4,  2,  4,  3),  // face
    F(255,   0,   0,           5,  3,  3,  1),  // eye
    F(255, 102,   0,           6,  3,  1,  1),
    F(255, 255, 204,           7,  3,  1,  1),
    F(136,  17,  17,           8,  7,  2,  2),  // sleeve
    F(119,  51,  17,          10,  2,  1, 11),  // staff
    Outline,
    FP(255, 136,   0,  75, 180,  9, -2,  4,  1),  // orb
    FP(255, 136,   0,  75, 180,  8, -1,  6,  4),
    FP(255, 136,   0,  75, 180,  9,  3,  4,  1),
    FP(255, 255, 204, 220,   0, 10,  0,  2,  2),  // its core
};

// 13: a glowing blob of molten rock on two bobbing feet.
constexpr EnemyPart kLavaBlob[] = {
    FP(255,  85,   0,  20,  40,  1, -2, 10,  1),  // glow, its corners rounded
    FP(255,  85,   0,  20,  40, -1, -1, 14,  1),
    FP(255,  85,   0,  20,  40, -2,  0, 16, 10),
    FP(255,  85,   0,  20,  40, -1, 10, 14,  1),
    FP(255,  85,   0,  20,  40,  1, 11, 10,  1),
    F(255,  68,   0,           2,  7,  3,  2).withA(0, 1),  // feet
    F(255,  68,   0,           7,  8,  3,  2).withA(0, -1),
    F(136,  34,   0,           3,  1,  6,  1),  // crust
    F(136,  34,   0,           1,  2, 10,  6),
    F(136,  34,   0,           2,  8,  8,  1),
    T(                         2,  2,  8,  5),  // molten layers
    F(255, 136,   0,           3,  3,  5,  3),
    FP(255, 204,  68, 180,   0,  4,  3,  3,  2),  // hot spot
};

// 14: a floating skull with burning sockets.
constexpr EnemyPart kSkull[] = {
    FA(204, 187, 153,  70,    -2,  3,  3,  6),  // trail
    FA(204, 187, 153,  70,    -4,  4,  2,  4),
    F(170, 153, 119,           2,  1,  8,  1),  // rim
    F(170, 153, 119,           1,  2, 10,  7),
    F(170, 153, 119,           2,  9,  8,  2),
    F(238, 221, 187,           2,  2,  8,  6),  // face
    F(238, 221, 187,           3,  8,  6,  1),
    F(255, 255, 238,           3,  2,  3,  1),  // highlight
    F(204, 187, 153,           2,  7,  2,  1),  // cheeks
    F(204, 187, 153,           8,  7,  2,  1),
    F( 17,   0,   0,           3,  4,  3,  3),  // sockets
    F( 17,   0,   0,           7,  4,  3,  3),
    F(  0,   0,   0,           4,  5,  1,  1),  // pupils
    F(  0,   0,   0,           8,  5,  1,  1),
    FP(255,  34,   0,  60,   0,  3,  4,  3,  3),  // their glow
    FP(255,  34,   0,  60,   0,  7,  4,  3,  3),
    F( 34,  17,   0,           6,  7,  1,  1),  // nose
    F(255, 255, 238,           3,  9,  2,  1),  // teeth
    F(255, 255, 238,           6,  9,  2,  1),
    F(170, 153, 119,           2, 10,  8,  1),  // jaw line
    Outline,
    HpBar,
};

// 15: a shade wrapped in its own dark, reaching ahead with A.
constexpr EnemyPart kShadow[] = {
    FP( 17,   0,  34,  30,  80, -2, -1, 14, 18),  // halo
    FA( 34,   0,  51, 200,     3,  0,  5,  5),  // figure
    FA( 34,   0,  51, 200,     1,  4,  8, 12),
    TA(               180,     2,  5,  6, 10),
    FA( 68,   0, 102, 120,     3,  1,  4,  3),
    FA( 17,   0,  34,  80,     7,  7,  3,  2).withA(0, 0, 2, 0),  // arm
    F(255,  68, 255,           5,  2,  3,  2),  // eye
    F(255, 170, 255,           6,  2,  2,  1),
    F(255, 255, 255,           7,  2,  1,  1),
};

// 16: an iron ball bristling with spikes, hanging from its chain.
constexpr EnemyPart kSpikeBall[] = {
    F( 68,  68,  68,           1,  1,  8,  8),  // ball
    F(102, 102, 102,           2,  2,  6,  6),
    F(136, 136, 136,           2,  2,  4,  4),
    F(204, 204, 204,           3,  3,  1,  1),  // shine
    F( 34,  34,  34,           1,  1,  1,  1),  // studs
    F( 34,  34,  34,           8,  1,  1,  1),
    F( 34,  34,  34,           1,  8,  1,  1),
    F( 34,  34,  34,           8,  8,  1,  1),
    Outline,
    F( 85,  85,  85,           1, -2,  2,  2),  // spikes
    F( 85,  85,  85,           7, -2,  2,  2),
    F( 85,  85,  85,           4, 10,  2,  3),
    F( 85,  85,  85,          -3,  4,  3,  2),
    F( 85,  85,  85,          10,  4,  3,  2),
    F(187, 187, 187,           1, -2,  1,  1),  // their tips
    F(187, 187, 187,           8, -2,  1,  1),
    F(187, 187, 187,           4, 12,  2,  1),
    F(187, 187, 187,          -3,  4,  1,  2),
    F(187, 187, 187,          12,  4,  1,  2),
    F( 85,  85,  85,           4, -4,  2,  2),  // chain
    F(119, 119, 119,           4, -2,  2,  2),
    F( 85,  85,  85,           4,  0,  2,  1),
};

// 17: a horned red imp on little wings, its tail flicking.
constexpr EnemyPart kDemonImp[] = {
    F(119,  17,  17,          -3,  3,  4,  3).withA(0, 1),  // wings
    F(119,  17,  17,          -3,  2,  1,  1).withA(0, 1),
    F(119,  17,  17,           9,  3,  4,  3).withA(0, 1),
    F(119,  17,  17,          12,  2,  1,  1).withA(0, 1),
    F(153,  34,  34,          -2,  9,  3,  1).withA(-1, 0, 1, 0),  // tail
    F(153,  34,  34,          -2,  8,  1,  1).withA(-1, 0),
    T(                         1,  3,  8,  8),  // body
    F(221,  85,  68,           3,  7,  4,  4),  // belly
    F(255, 255,   0,           5,  4,  3,  2),  // eye
    F(255, 136,   0,           6,  4,  2,  2),
    F(255, 255, 255,           7,  4,  1,  1),
    F(187,  51,  51,           7,  7,  2,  3),  // arm
    Outline,
    Feet,
    F(119,  17,  17,           2, -1,  2,  1),  // horns, curling out over the head
    F(119,  17,  17,           6, -1,  2,  1),
    F(153,  34,  34,           1, -2,  1,  1),
    F(153,  34,  34,           8, -2,  1,  1),
    F(204,  68,  34,           1, -3,  1,  1),
    F(204,  68,  34,           8, -3,  1,  1),
};

// 18: a block of ice with a brow and a heavy fist.
constexpr EnemyPart kIceGolem[] = {
    F( 68, 119, 153,           0,  5,  4,  4),  // shoulders
    F( 68, 119, 153,          12,  5,  4,  4),
    T(                         4,  1,  8,  6),  // head
    T(                         2,  6, 12,  9),  // body
    F(170, 221, 255,           5,  2,  3,  2),  // facets
    F(187, 238, 255,           3,  7,  3,  3),
    F(187, 238, 255,           9, 10,  3,  3),
    F(136, 187, 238,           5,  3,  7,  1),  // brow
    F( 68, 204, 255,           8,  4,  3,  2),  // eye
    F(136, 255, 255,           9,  4,  2,  1),
    F(255, 255, 255,          10,  4,  1,  1),
    L( 85, 136, 170,           4,  9,  6, 12),  // cracks
    L( 85, 136, 170,           8,  7, 10,  9),
    L( 85, 136, 170,           6,  1,  6,  2),
    F( 85, 136, 170,          12,  8,  3,  4),  // arm
    F(102, 153, 187,          11, 12,  5,  3),  // fist
    Outline,
    Feet,
    HpBar,
};

// 19: a low, spiny hound, jaws snapping at the front.
constexpr EnemyPart kHellHound[] = {
    T(                        -3,  4,  4,  1).withA(-1, 0, 1, 0),  // tail
    F(136,  34,   0,           1,  5,  9,  4),  // belly
    T(                         1,  5,  9,  3),  // flank
    F(255, 119,  34,           1,  4,  9,  1),  // back
    F(255, 153,  68,           2,  4,  5,  1),
    F(204,  68,   0,           2,  3,  1,  1),  // spikes
    F(204,  68,   0,           4,  2,  1,  2),
    F(204,  68,   0,           6,  3,  1,  1),
    F(204,  68,   0,           8,  2,  1,  2),
    F(170,  51,   0,           8,  2,  6,  6),  // head
    F(255,  85,  17,           9,  2,  4,  2),
    F(255, 136,   0,          10,  3,  2,  1),  // eye
    F(255, 204,  68,          11,  3,  1,  1),
    F( 34,   0,   0,          10,  6,  4,  1).withA(0, 0, 0, 1),  // jaw
    F(255, 255, 204,          11,  5,  1,  1),  // teeth
    F(255, 255, 204,          13,  5,  1,  1),
    Outline,
    F(136,  34,   0,           1,  9,  2,  3).withA(0, -1),  // legs
    F(136,  34,   0,           4,  9,  2,  3),
    F(136,  34,   0,           7,  9,  2,  3).withA(0, -1),
    F(136,  34,   0,          10,  9,  2,  3),
    HpBar,
};

}  // namespace

constexpr GenericArt kGenericArt = {
    drawGoomba,
    drawEnemyParts<kShell>,
    drawEnemyParts<kSpiky>,
    drawEnemyParts<kJumper>,
    drawFlyer,
    drawEnemyParts<kBat>,
    drawEnemyParts<kCrab>,
    drawEnemyParts<kStalker>,
    drawBouncer,
    drawEnemyParts<kGhost>,
    drawEnemyParts<kArmour>,
    drawRoller,
    drawEnemyParts<kShooter>,
    drawEnemyParts<kLavaBlob>,
    drawEnemyParts<kSkull>,
    drawEnemyParts<kShadow>,
    drawEnemyParts<kSpikeBall>,
    drawEnemyParts<kDemonImp>,
    drawEnemyParts<kIceGolem>,
    drawEnemyParts<kHellHound>,
};
