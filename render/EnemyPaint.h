#pragma once

#include <SDL.h>

#include <cstdint>

// What one enemy drawing works with: its body on screen, its type colour, its
// clocks, and the helpers that draw in body-local coordinates (x right, y down
// from the body's top-left). A drawing is laid out for an enemy facing right;
// the helpers mirror every part inside the body's width when it faces left.
struct EnemyPaint {
    SDL_Renderer* renderer = nullptr;
    int sx = 0, sy = 0;        // body's top-left on screen
    int W = 1, H = 1;          // body size, px
    uint8_t R = 0, G = 0, B = 0;  // type colour
    float t = 0.0f;            // wall clock, s
    bool F = false;            // facing left: mirrored
    bool A = false;            // step toggle from the animation clock
    float pulse = 0.0f;        // 0.5 + 0.5 sin(4t), for glows
    float animClock = 0.0f;    // the enemy's own animation clock
    int hp = 1;                // hit points left
    int typeHp = 1;            // the type's full hit points, at least 1
};

// Blend for a < 255, none otherwise; then the draw colour.
void enemySetColour(const EnemyPaint& p, int r, int g, int b, int a = 255);
void enemyFillRect(const EnemyPaint& p, int x, int y, int w, int h);
void enemyLine(const EnemyPaint& p, int x1, int y1, int x2, int y2);
// A 4x3 eye with a 2x2 highlight in its front corner.
void enemyEye(const EnemyPaint& p, int x, int y, int r, int g, int b);
// Two feet stepping in and out with A.
void enemyFeet(const EnemyPaint& p, int offset);
// The body's rectangle in a third of the type colour.
void enemyOutline(const EnemyPaint& p);
// Hit points left as a bar above the body; nothing below 2 hit points.
void enemyHpBar(const EnemyPaint& p);
// The shimmer's three nested frames around one danger rectangle (not mirrored).
void enemyImmuneOutline(const EnemyPaint& p, int x, int y, int w, int h, float s, int alpha);

// A type's own drawing.
using EnemyArtFn = void (*)(const EnemyPaint&);
// The drawing of `type`, or null for a type outside the table (the stand-in
// figure draws it).
EnemyArtFn enemyArt(int type);

// The types' drawings are in EnemyArtGeneric.h and EnemyArtHells.h.

// The plain figure: body, outline, one eye and feet.
void drawFallbackFigure(const EnemyPaint& p);
