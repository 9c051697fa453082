#pragma once

#include <cstdint>
#include <span>

#include "render/EnemyPaint.h"

// An enemy drawing as data: a list of parts painted in order, later parts
// over earlier ones, in body-local coordinates for a figure facing right. The
// step toggle A and the pulse animate a part through its own fields; whatever
// moves in any other way is drawn in code around the list.

enum class PartOp : uint8_t {
    Fill,       // rectangle (x, y, w, h)
    Line,       // from (x, y) to (w, h)
    Eye,        // `enemyEye` at (x, y)
    Outline,    // `enemyOutline`
    Feet,       // `enemyFeet` with offset 0
    HpBar,      // `enemyHpBar`
    GlowFrame,  // a translucent rectangle x pixels larger than the body on every side
};

struct EnemyPart {
    PartOp op = PartOp::Fill;
    bool typeColour = false;  // the type's colour instead of (r, g, b)
    uint8_t r = 0, g = 0, b = 0;
    uint8_t alpha = 255;     // below 255: blended
    uint8_t pulseAlpha = 0;  // adds int(pulseAlpha * pulse) to the alpha
    int8_t alphaA = 0;       // added to the alpha while A is set
    int8_t x = 0, y = 0, w = 0, h = 0;
    int8_t ax = 0, ay = 0, aw = 0, ah = 0;  // added to x, y, w, h while A is set

    // The part moves or grows by (dx, dy, dw, dh) while A is set; for a line
    // (dx, dy) moves its first end and (dw, dh) its second.
    constexpr EnemyPart withA(int dx, int dy, int dw = 0, int dh = 0) const {
        EnemyPart q = *this;
        q.ax = static_cast<int8_t>(dx);
        q.ay = static_cast<int8_t>(dy);
        q.aw = static_cast<int8_t>(dw);
        q.ah = static_cast<int8_t>(dh);
        return q;
    }
    constexpr EnemyPart alphaWithA(int da) const {
        EnemyPart q = *this;
        q.alphaA = static_cast<int8_t>(da);
        return q;
    }
};

// Paints `parts` in order and leaves the blend mode at NONE.
void paintEnemyParts(const EnemyPaint& p, std::span<const EnemyPart> parts);

// Translucent layers of one colour, layer k at alpha alpha0 - k * alphaStep
// and swaying sideways by round(1.5 sin(rate * t + k)) px; returns the first
// layer's sway, for a face to ride on. Leaves the blend mode at NONE.
int paintSwayingLayers(const EnemyPaint& p, std::span<const SDL_Rect> layers, int r, int g, int b, int alpha0,
                       int alphaStep, float rate);

// A drawing that is nothing but its list.
template <const auto& Parts>
void drawEnemyParts(const EnemyPaint& p) {
    paintEnemyParts(p, Parts);
}

// Short builders for the tables, one part per call.
namespace enemyparts {

constexpr EnemyPart part(PartOp op, bool type, int r, int g, int b, int a, int pulse, int x, int y, int w, int h) {
    return {op,
            type,
            static_cast<uint8_t>(r),
            static_cast<uint8_t>(g),
            static_cast<uint8_t>(b),
            static_cast<uint8_t>(a),
            static_cast<uint8_t>(pulse),
            0,
            static_cast<int8_t>(x),
            static_cast<int8_t>(y),
            static_cast<int8_t>(w),
            static_cast<int8_t>(h)};
}
// Fill.
constexpr EnemyPart F(int r, int g, int b, int x, int y, int w, int h) {
    return part(PartOp::Fill, false, r, g, b, 255, 0, x, y, w, h);
}
// Translucent fill.
constexpr EnemyPart FA(int r, int g, int b, int a, int x, int y, int w, int h) {
    return part(PartOp::Fill, false, r, g, b, a, 0, x, y, w, h);
}
// Fill whose alpha follows the pulse: int(amp * pulse) + base.
constexpr EnemyPart FP(int r, int g, int b, int amp, int base, int x, int y, int w, int h) {
    return part(PartOp::Fill, false, r, g, b, base, amp, x, y, w, h);
}
// Fill in the type colour, opaque or translucent.
constexpr EnemyPart T(int x, int y, int w, int h) {
    return part(PartOp::Fill, true, 0, 0, 0, 255, 0, x, y, w, h);
}
constexpr EnemyPart TA(int a, int x, int y, int w, int h) {
    return part(PartOp::Fill, true, 0, 0, 0, a, 0, x, y, w, h);
}
// Line from (x1, y1) to (x2, y2).
constexpr EnemyPart L(int r, int g, int b, int x1, int y1, int x2, int y2) {
    return part(PartOp::Line, false, r, g, b, 255, 0, x1, y1, x2, y2);
}
constexpr EnemyPart Eye(int r, int g, int b, int x, int y) {
    return part(PartOp::Eye, false, r, g, b, 255, 0, x, y, 4, 3);
}
// Glow frame `margin` pixels around the body, alpha int(amp * pulse).
constexpr EnemyPart Glow(int r, int g, int b, int margin, int amp) {
    return part(PartOp::GlowFrame, false, r, g, b, 0, amp, margin, 0, 0, 0);
}
// Strip lying on the top edge from local x, one row above it and three on
// the body, alpha int(amp * pulse).
constexpr EnemyPart TopStrip(int r, int g, int b, int x, int amp) {
    return part(PartOp::Fill, false, r, g, b, 0, amp, x, -1, 8, 4);
}
inline constexpr EnemyPart Outline{PartOp::Outline};
inline constexpr EnemyPart Feet{PartOp::Feet};
inline constexpr EnemyPart HpBar{PartOp::HpBar};

}  // namespace enemyparts
