/*
 * Holds the drawing data for every decoration kind as compile-time tables. Each kind's array of
 * parts is built with the small constructors below, and kDecorationShapes pairs that array with a
 * name, an extent and a special tag. Parts are drawn in array order, so a later part paints over
 * an earlier one. A kind built with special() has no parts and is drawn entirely in
 * Decorations.cpp; a shape() given a special gets its parts drawn first and the coded drawing
 * after them. findDecorationShape looks a kind up by name, and the extent is what the cover glow
 * fills.
 */
#include "render/DecorationShapes.h"

// Decoration kinds as lists of parts. Coordinates are pixels relative to the
// anchor (the decoration's point on screen), x right and y down; most props
// stand on the anchor, hanging ones (stalactite, chain) reach down from it.

namespace {

// Opaque fill: alpha 255 and rate 0, so drawParts draws it without blending and never pulses it.
// Here w and h are the rectangle's size. Each coordinate is narrowed to int16_t with no range
// check, so values must stay within it.
constexpr DecoPart F(uint8_t r, uint8_t g, uint8_t b, int x, int y, int w, int h) {
    return {DecoOp::Fill, r, g, b, 255, 0.0f, 0.0f, 0.0f, int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
}
// Translucent fill, blended.
constexpr DecoPart FA(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int x, int y, int w, int h) {
    // Same field order as F, with the caller's alpha in place of 255; any alpha below 255 makes
    // Pen::colour switch to blending.
    return {DecoOp::Fill, r, g, b, a, 0.0f, 0.0f, 0.0f, int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
}
// Fill whose alpha pulses with the wall clock: int(amp * s(rate) + base).
constexpr DecoPart FP(uint8_t r, uint8_t g, uint8_t b, float rate, float amp, float base, int x, int y, int w,
                      int h) {
    // The 255 here is only a placeholder: a nonzero rate makes drawParts replace it each frame.
    // For example, amp 30 and base 40 give alphas from 40 (s = 0) to 70 (s = 1).
    return {DecoOp::Fill, r, g, b, 255, rate, amp, base, int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
}
// Line part: the w and h fields carry the second endpoint, not a size, so L(…, -6, -3, 6, -7) runs
// from (-6, -3) to (6, -7).
constexpr DecoPart L(uint8_t r, uint8_t g, uint8_t b, int x1, int y1, int x2, int y2) {
    return {DecoOp::Line, r, g, b, 255, 0.0f, 0.0f, 0.0f, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
constexpr DecoPart LA(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int x1, int y1, int x2, int y2) {
    // Translucent line; drawParts draws every line on its own, so a run of these never shares a
    // batch.
    return {DecoOp::Line, r, g, b, a, 0.0f, 0.0f, 0.0f, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
// Pulsing line, with the same alpha rule as FP. With rate 0.003 one pulse lasts 2π / 0.003, about
// 2094 ms.
constexpr DecoPart LP(uint8_t r, uint8_t g, uint8_t b, float rate, float amp, float base, int x1, int y1, int x2,
                      int y2) {
    return {DecoOp::Line, r, g, b, 255, rate, amp, base, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}

// Extent trace: the base fill spans x -8..8 and y -8..1, and the second fill starts one row higher
// at y -9, giving {-8, -9, 9, 2}. Five parts in five colours mean five separate fill calls.
constexpr DecoPart kRock[] = {
    F(102, 85, 68, -8, -8, 17, 10),  F(136, 119, 102, -7, -9, 11, 3), F(68, 51, 40, -8, 0, 17, 2),
    F(85, 68, 53, -4, -6, 6, 2),     F(119, 102, 85, 1, -8, 4, 2),
};
// The thin crack lines come after the broad fills so they stay visible, and the three fills at the
// end repaint over the left edge, the right edge and the top of the earlier ones.
constexpr DecoPart kRockLarge[] = {
    F(85, 70, 56, -18, -22, 38, 26),   F(68, 54, 42, -18, -2, 38, 6),   F(102, 87, 70, -18, -22, 38, 8),
    F(120, 104, 84, -14, -24, 14, 5),  F(51, 40, 30, -18, 2, 38, 3),    L(51, 40, 30, -10, -18, -4, -8),
    L(51, 40, 30, 2, -20, 6, -12),     L(51, 40, 30, -6, -6, 0, 0),     L(51, 40, 30, 8, -14, 12, -4),
    F(74, 60, 46, -18, -16, 5, 18),    F(106, 92, 72, 12, -20, 6, 18),  F(136, 120, 96, -8, -24, 10, 3),
};
// Two dark 3×4 fills sit inside the 11×9 base, drawn after it, and three small fills below share
// one colour, so they go out as a single batch.
constexpr DecoPart kSkull[] = {
    F(204, 204, 187, -5, -6, 11, 9), F(24, 18, 16, -4, -3, 3, 4),   F(24, 18, 16, 1, -3, 3, 4),
    F(136, 136, 119, -4, 2, 3, 3),   F(136, 136, 119, 0, 2, 2, 3),  F(136, 136, 119, 3, 2, 3, 3),
};
// The translucent 14×14 fill comes last, so it blends over the stick and flame drawn before it. It
// reaches x -6..7 and y -10..3, while the stick sets the bottom at y 7, hence the extent bottom of
// 8.
constexpr DecoPart kTorch[] = {
    F(68, 51, 24, -1, -1, 3, 9),       F(255, 204, 68, -2, -7, 6, 7), F(255, 255, 170, -1, -9, 3, 4),
    FA(255, 170, 34, 80, -6, -10, 14, 14),
};
// All nine parts share one colour and alpha, so drawParts sends them as one batch of nine. The
// 2-wide bar runs y -8..11, giving the extent's bottom of 12.
constexpr DecoPart kChain[] = {
    F(136, 136, 102, -2, -8, 5, 2), F(136, 136, 102, -2, -6, 5, 2), F(136, 136, 102, -2, -3, 5, 2),
    F(136, 136, 102, -2, -1, 5, 2), F(136, 136, 102, -2, 2, 5, 2),  F(136, 136, 102, -2, 4, 5, 2),
    F(136, 136, 102, -2, 7, 5, 2),  F(136, 136, 102, -2, 9, 5, 2),  F(136, 136, 102, -1, -8, 2, 20),
};
// The third part starts above the anchor at y -6, and that sets the extent top.
constexpr DecoPart kStalagmite[] = {
    F(68, 56, 40, -3, 0, 7, 12), F(102, 85, 64, -2, 1, 5, 10), F(40, 32, 22, -1, -6, 3, 8),
};
// The body spans y -12..-1 and the last small fill reaches y 2, but the third part's bottom at y 5
// sets the extent bottom of 6.
constexpr DecoPart kStalactite[] = {
    F(68, 56, 40, -3, -12, 7, 12), F(102, 85, 64, -2, -11, 5, 10), F(40, 32, 22, -1, -2, 3, 8),
    F(68, 85, 136, -1, 0, 2, 3),
};
// The two crossing lines reach up to y -7, which gives the extent top of -7, while the base fill
// bounds x at -7..7. The last four fills share a colour and form one batch.
constexpr DecoPart kBonePile[] = {
    F(204, 204, 187, -7, -2, 15, 5),  L(204, 204, 187, -6, -3, 6, -7), L(204, 204, 187, 6, -3, -6, -7),
    F(255, 255, 238, -7, -4, 4, 3),   F(255, 255, 238, 4, -4, 3, 3),   F(255, 255, 238, -3, -5, 3, 3),
    F(255, 255, 238, 1, -5, 3, 3),
};
// The translucent fill is drawn last at alpha 60 and blends over the four opaque parts; it alone
// sets the extent's left, top and right.
constexpr DecoPart kFireGeyser[] = {
    F(255, 68, 0, -4, -2, 9, 8),       F(255, 136, 0, -3, -8, 7, 10), F(255, 204, 0, -2, -12, 5, 8),
    F(255, 255, 170, -1, -14, 3, 5),   FA(255, 102, 0, 60, -8, -16, 18, 20),
};
constexpr DecoPart kLavaPool[] = {
    F(255, 68, 0, -8, -2, 17, 6),       F(255, 102, 0, -7, -4, 15, 4),   L(255, 204, 68, -7, -4, -2, -6),
    L(255, 204, 68, 1, -3, 5, -5),      L(255, 204, 68, 7, -4, 8, -3),
};
// Eight lines: five at alpha 180 and three at alpha 100 retracing the first three segments. Each
// line is drawn separately, and each one resets the draw colour.
constexpr DecoPart kLavaCrack[] = {
    LA(255, 68, 0, 180, -8, 0, -4, -4),  LA(255, 68, 0, 180, -4, -4, -1, -2), LA(255, 68, 0, 180, -1, -2, 3, -6),
    LA(255, 68, 0, 180, 3, -6, 6, -3),   LA(255, 68, 0, 180, 6, -3, 8, -5),   LA(255, 136, 0, 100, -8, 0, -4, -4),
    LA(255, 136, 0, 100, -4, -4, -1, -2), LA(255, 136, 0, 100, -1, -2, 3, -6),
};
// As with kTorch, the translucent fill is drawn last, at alpha 70, over the opaque parts.
constexpr DecoPart kCandle[] = {
    F(238, 221, 170, -2, -1, 5, 9),  F(255, 255, 204, -1, -7, 3, 7), F(255, 255, 255, 0, -9, 2, 3),
    FA(255, 204, 68, 70, -5, -11, 12, 14),
};
// Six spikes 3 px apart, from x -7 to 8. Each is a 2-wide shaft, a 1-wide tip up to y -12 and a
// 1×1 top pixel. The colour changes at each top pixel, so fills go out in runs of two and then
// one.
constexpr DecoPart kSpikePit[] = {
    F(68, 56, 40, -8, 0, 17, 5),
    F(136, 136, 153, -7, -9, 2, 10), F(136, 136, 153, -6, -12, 1, 14), F(204, 204, 221, -6, -12, 1, 1),
    F(136, 136, 153, -4, -9, 2, 10), F(136, 136, 153, -3, -12, 1, 14), F(204, 204, 221, -3, -12, 1, 1),
    F(136, 136, 153, -1, -9, 2, 10), F(136, 136, 153, 0, -12, 1, 14),  F(204, 204, 221, 0, -12, 1, 1),
    F(136, 136, 153, 2, -9, 2, 10),  F(136, 136, 153, 3, -12, 1, 14),  F(204, 204, 221, 3, -12, 1, 1),
    F(136, 136, 153, 5, -9, 2, 10),  F(136, 136, 153, 6, -12, 1, 14),  F(204, 204, 221, 6, -12, 1, 1),
    F(136, 136, 153, 8, -9, 2, 10),  F(136, 136, 153, 9, -12, 1, 14),  F(204, 204, 221, 9, -12, 1, 1),
};
// The extent shows the inclusive line ends: lines reach x = 8 and y = -5, so the extent ends at 9
// and -4.
constexpr DecoPart kSigil[] = {
    LA(170, 34, 85, 180, -8, -5, 0, -14),  LA(170, 34, 85, 180, 0, -14, 8, -5),  LA(170, 34, 85, 180, -8, -5, 8, -5),
    LA(170, 34, 85, 180, -3, -14, -3, -5), LA(170, 34, 85, 180, 3, -14, 3, -5),  FA(255, 68, 136, 200, -2, -10, 5, 5),
};
constexpr DecoPart kIronDoor[] = {
    F(68, 68, 85, -6, -12, 13, 20), F(102, 102, 119, -5, -11, 11, 18), F(51, 51, 68, -6, -2, 13, 1),
    F(51, 51, 68, 0, -12, 1, 20),   F(136, 136, 153, 3, -8, 4, 5),
};
constexpr DecoPart kCrackWall[] = {
    F(68, 56, 40, -8, -8, 17, 17),  L(34, 24, 16, -3, -8, -4, 0),   L(34, 24, 16, -4, 0, -1, 5),
    L(34, 24, 16, -1, 5, -3, 8),    L(34, 24, 16, 1, -6, 4, 2),     L(34, 24, 16, 4, 2, 3, 8),
    L(102, 85, 68, -3, -8, -2, -4), L(102, 85, 68, 1, -6, 3, -1),
};
constexpr DecoPart kSkullWall[] = {
    F(51, 40, 30, -8, -8, 17, 17),  L(68, 56, 42, -8, -1, 8, -1),   L(68, 56, 42, -8, 4, 8, 4),
    L(68, 56, 42, 0, -8, 0, -1),    L(68, 56, 42, -4, -1, -4, 4),   L(68, 56, 42, 4, -1, 4, 4),
    F(187, 187, 170, -7, 0, 5, 4),  F(187, 187, 170, 3, 0, 5, 4),   F(24, 18, 16, -6, 1, 2, 2),
    F(24, 18, 16, -3, 1, 2, 2),     F(24, 18, 16, 4, 1, 2, 2),      F(24, 18, 16, 7, 1, 2, 2),
};
// The translucent fill comes first here, so the opaque parts after it cover its middle and only
// its rim stays blended.
constexpr DecoPart kDemonEye[] = {
    FA(255, 0, 0, 80, -10, -6, 21, 13), F(255, 255, 238, -9, -4, 19, 8), F(255, 34, 0, -4, -4, 9, 8),
    F(24, 0, 0, -2, -3, 5, 6),          F(255, 170, 170, -1, -1, 2, 3),
};
// The last fill is drawn over the four bone fills and covers their middle.
constexpr DecoPart kRibArch[] = {
    F(204, 204, 187, -12, -16, 5, 22),   F(204, 204, 187, 7, -16, 5, 22),    F(204, 204, 187, -10, -16, 22, 5),
    F(204, 204, 187, -9, -14, 19, 6),    L(255, 255, 238, -12, -16, -8, -16), L(255, 255, 238, -12, -16, -12, -4),
    L(255, 255, 238, 11, -16, 12, -16),  L(255, 255, 238, 11, -16, 11, -4),   F(10, 4, 2, -7, -10, 15, 26),
};
constexpr DecoPart kHellGate[] = {
    F(68, 17, 34, -10, -16, 21, 20), F(136, 34, 68, -10, -4, 5, 20),  F(136, 34, 68, 5, -4, 5, 20),
    F(102, 24, 48, -8, -16, 17, 14), F(8, 2, 4, -5, -10, 11, 26),     F(204, 204, 170, -2, -15, 5, 5),
    F(24, 18, 16, -1, -14, 2, 2),    F(24, 18, 16, 2, -14, 2, 2),
};
// One translucent fill exactly covering the extent, 33×33 from -16.
constexpr DecoPart kBgCavern[] = {FA(16, 8, 4, 180, -16, -16, 33, 33)};
// Alpha pulses between 40 and 70 with a period of about 3142 ms (2π / 0.002). The 49-wide fill
// sets the extent at -24..24.
constexpr DecoPart kBgLavaGlow[] = {FP(255, 68, 0, 0.002f, 30, 40, -24, -16, 49, 33)};
constexpr DecoPart kBgDarkSky[] = {FA(6, 4, 16, 200, -20, -20, 41, 41)};
// The translucent backdrop comes first, then three opaque fills of one colour in a single batch.
constexpr DecoPart kBgArchway[] = {
    FA(34, 20, 8, 160, -16, -20, 33, 33), F(68, 40, 20, -16, -20, 6, 33), F(68, 40, 20, 10, -20, 6, 33),
    F(68, 40, 20, -16, -20, 32, 8),
};
constexpr DecoPart kBgCrevice[] = {FA(6, 2, 0, 200, -4, -20, 9, 40), FA(255, 68, 0, 20, -8, -4, 17, 20)};
constexpr DecoPart kBgMural[] = {
    FA(51, 24, 16, 150, -16, -16, 33, 33), F(102, 51, 34, -4, -14, 9, 7), F(102, 51, 34, -5, -9, 11, 5),
    F(102, 51, 34, -4, -4, 4, 8),          F(102, 51, 34, 1, -4, 4, 8),   F(136, 68, 34, -10, 6, 7, 5),
    F(136, 68, 34, -2, 4, 5, 7),           F(136, 68, 34, 4, 6, 7, 5),
};
// The three pulsing lines share one key but are still drawn one by one. Their alpha runs 120..200,
// and the last fill's runs 0..80, so at s = 0 it vanishes.
constexpr DecoPart kEmberVein[] = {
    F(34, 16, 4, -12, -6, 25, 14),
    LP(255, 85, 0, 0.003f, 80, 120, -10, -4, 10, 4),
    LP(255, 85, 0, 0.003f, 80, 120, -8, -2, 8, 6),
    LP(255, 85, 0, 0.003f, 80, 120, -6, 0, 6, 2),
    FP(255, 170, 0, 0.003f, 80, 0, -3, -1, 7, 4),
};
// The three stacked fills narrow from 17 to 9 to 5 px wide as they step up by 4 px, and the top
// one sets the extent top at -26.
constexpr DecoPart kCoalShrine[] = {
    F(20, 10, 4, -10, -14, 21, 16), F(34, 20, 8, -8, -18, 17, 5),  F(34, 20, 8, -4, -22, 9, 5),
    F(34, 20, 8, -2, -26, 5, 5),    F(255, 68, 0, -2, -8, 5, 8),   F(255, 136, 0, -1, -10, 3, 4),
    F(51, 34, 20, -12, 2, 25, 4),
};
// The closing pulse fill runs 0..40 alpha under the drift's bottom edge.
constexpr DecoPart kAshDrift[] = {
    F(102, 90, 82, -14, 0, 29, 8), F(136, 122, 110, -10, -4, 21, 6), F(170, 154, 138, -6, -6, 13, 4),
    FP(255, 85, 0, 0.002f, 40, 0, -14, 4, 29, 4),
};
// The faint alpha-30 fill is drawn last, over the opaque body.
constexpr DecoPart kObsidianShard[] = {
    F(17, 9, 6, -5, -20, 11, 22), F(34, 20, 10, -4, -22, 4, 5), F(34, 20, 10, 1, -18, 3, 4),
    F(68, 40, 20, -3, -20, 2, 8), FA(255, 85, 0, 30, -8, -22, 17, 24),
};
constexpr DecoPart kOssuaryUrn[] = {
    F(170, 153, 119, -8, -16, 17, 18), F(136, 119, 85, -10, -14, 4, 14), F(136, 119, 85, 7, -14, 4, 14),
    F(204, 187, 153, -6, -20, 13, 6),  F(119, 102, 68, -8, 0, 17, 3),    F(221, 204, 170, -4, -14, 3, 4),
    F(221, 204, 170, 2, -10, 4, 3),
};
constexpr DecoPart kBoneCanopy[] = {
    F(187, 170, 136, -10, -2, 3, 12), F(187, 170, 136, -5, -2, 3, 12), F(187, 170, 136, 0, -2, 3, 12),
    F(187, 170, 136, 5, -2, 3, 12),   F(187, 170, 136, 10, -2, 3, 12), F(187, 170, 136, -12, -4, 25, 5),
    F(204, 187, 153, -4, -8, 9, 5),   F(204, 187, 153, -2, -12, 5, 5), F(136, 119, 85, -11, 8, 5, 3),
    F(136, 119, 85, -6, 8, 5, 3),     F(136, 119, 85, -1, 8, 5, 3),    F(136, 119, 85, 4, 8, 5, 3),
    F(136, 119, 85, 9, 8, 5, 3),
};
// Three nested squares, each 2 px inside the one before on every side (21, 17, 13 px wide),
// followed by cross-shaped fills drawn over them.
constexpr DecoPart kCryptSeal[] = {
    F(136, 119, 85, -10, -10, 21, 21), F(170, 153, 119, -8, -8, 17, 17), F(102, 85, 51, -6, -6, 13, 13),
    F(204, 187, 153, -2, -6, 5, 2),    F(204, 187, 153, -4, -2, 2, 5),   F(204, 187, 153, 3, -2, 2, 5),
    F(204, 187, 153, -2, 4, 5, 2),     F(221, 204, 170, -1, -1, 3, 3),
};
constexpr DecoPart kIronSpike[] = {
    F(68, 56, 56, -4, 0, 9, 16),       F(85, 72, 72, -3, -20, 7, 22), F(102, 85, 85, -2, -24, 5, 6),
    F(136, 119, 119, -1, -22, 3, 4),   F(34, 20, 20, -5, -2, 3, 4),   F(34, 20, 20, 3, -2, 3, 4),
};
// Three layers: opaque base fills, two translucent fills at alpha 200 and 160, then a pulse from 0
// to 120 with a period of about 1257 ms.
constexpr DecoPart kHellfireBowl[] = {
    F(51, 40, 40, -10, 4, 21, 8),         F(34, 24, 24, -8, 8, 17, 6),         F(68, 51, 51, -4, 12, 3, 10),
    F(68, 51, 51, 0, 12, 3, 10),          F(68, 51, 51, 2, 12, 3, 10),         FA(255, 68, 0, 200, -6, -2, 13, 10),
    FA(255, 136, 0, 160, -4, -6, 9, 8),   FP(255, 204, 68, 0.005f, 120, 0, -2, -10, 5, 6),
};
// The only kind reaching well right of the anchor: the 20-wide bar ends at x 17, so the extent
// runs x -2..17, with 18 exclusive.
constexpr DecoPart kBanner[] = {
    F(68, 51, 51, -2, -20, 5, 4),  F(68, 51, 51, -2, -18, 20, 4), F(136, 17, 17, 2, -16, 16, 24),
    F(102, 8, 8, 4, -14, 12, 20),  F(204, 34, 34, 6, -10, 3, 4),  F(204, 34, 34, 10, -10, 3, 4),
    F(204, 34, 34, 7, -6, 7, 2),
};
constexpr DecoPart kIceCrystal[] = {
    F(102, 170, 255, -6, -18, 13, 20), F(136, 187, 255, -4, -22, 9, 6), F(136, 187, 255, -3, -24, 5, 4),
    F(170, 204, 255, -5, -16, 4, 12),  F(170, 204, 255, 2, -14, 4, 10), F(204, 238, 255, -2, -22, 3, 8),
    FA(136, 204, 255, 60, -8, -24, 17, 26),
};
// The six pulsing fills share colour, rate, amp and base, so they share a key and go out as one
// batch, with alpha between 160 and 220.
constexpr DecoPart kFrostGlyph[] = {
    F(68, 102, 136, -10, -10, 21, 21),
    F(102, 153, 187, -8, -8, 17, 17),
    FP(136, 204, 255, 0.002f, 60, 160, -1, -8, 3, 18),
    FP(136, 204, 255, 0.002f, 60, 160, -8, -1, 18, 3),
    FP(136, 204, 255, 0.002f, 60, 160, -6, -6, 3, 3),
    FP(136, 204, 255, 0.002f, 60, 160, 4, -6, 3, 3),
    FP(136, 204, 255, 0.002f, 60, 160, -6, 4, 3, 3),
    FP(136, 204, 255, 0.002f, 60, 160, 4, 4, 3, 3),
};
constexpr DecoPart kFrozenSoul[] = {
    F(68, 102, 153, -8, -14, 17, 16), F(102, 136, 187, -6, -12, 13, 12), F(136, 170, 204, -4, -10, 9, 8),
    F(34, 51, 85, -3, -10, 7, 10),    F(34, 51, 85, -5, -6, 11, 6),      F(34, 51, 85, -2, -12, 5, 3),
    FA(170, 221, 255, 80, -8, -14, 17, 16),
};
// The spores sit at ((7i + 17) mod 20 - 10, -14 - (5i mod 8)) for i = 0..5.
constexpr DecoPart kSporeSack[] = {
    F(51, 102, 26, -10, -8, 21, 10),  F(68, 136, 34, -8, -12, 17, 6), F(68, 136, 34, -6, -14, 13, 4),
    FP(102, 170, 68, 0.003f, 40, 80, -5, -10, 11, 8),
    F(136, 204, 68, 7, -14, 2, 2),    F(136, 204, 68, -6, -19, 2, 2), F(136, 204, 68, 1, -16, 2, 2),
    F(136, 204, 68, 8, -21, 2, 2),    F(136, 204, 68, -5, -18, 2, 2), F(136, 204, 68, 2, -15, 2, 2),
};
// Rate 0.004 gives a period of about 1571 ms, with alpha between 120 and 200.
constexpr DecoPart kFetidPool[] = {
    F(26, 68, 10, -12, 0, 25, 8),   F(34, 85, 17, -10, -2, 21, 4), FP(51, 136, 34, 0.004f, 80, 120, -5, -4, 11, 6),
    F(68, 170, 34, -8, -3, 4, 3),   F(68, 170, 34, 2, -5, 4, 4),   F(68, 170, 34, -3, -6, 3, 3),
};
constexpr DecoPart kPlagueBell[] = {
    F(68, 85, 51, -2, -22, 5, 4),  F(68, 85, 51, -2, -18, 5, 3),   F(68, 85, 51, -2, -14, 5, 3),
    F(68, 85, 51, -2, -10, 5, 3),  F(85, 102, 68, -8, -10, 17, 12), F(102, 119, 85, -6, -12, 13, 4),
    F(51, 68, 34, -8, -10, 3, 12), F(68, 170, 34, -5, 2, 3, 4),     F(68, 170, 34, -1, 4, 2, 4),
    F(68, 170, 34, 2, 2, 2, 5),
};
// The four bars are 7 px apart at x -10, -3, 4 and 11. The last one ends at x 13, giving the
// extent right of 14. Both pulses share a rate, so they brighten together: one at 160..240, the
// other at 0..120.
constexpr DecoPart kSoulCage[] = {
    F(51, 34, 20, -10, -16, 3, 24), F(51, 34, 20, -3, -16, 3, 24), F(51, 34, 20, 4, -16, 3, 24),
    F(51, 34, 20, 11, -16, 3, 24),  F(51, 34, 20, -10, -16, 21, 3), F(51, 34, 20, -10, -2, 21, 3),
    F(51, 34, 20, -10, 8, 21, 3),
    FP(255, 170, 68, 0.005f, 80, 160, -5, -12, 11, 16),
    FP(255, 255, 170, 0.005f, 120, 0, -3, -8, 7, 10),
};
constexpr DecoPart kSlagHeap[] = {
    F(68, 34, 8, -14, 0, 29, 10), F(85, 48, 16, -10, -4, 21, 6), F(102, 58, 20, -6, -6, 13, 4),
    F(255, 68, 0, -8, 4, 4, 3),   F(255, 68, 0, 2, 2, 4, 4),     F(255, 68, 0, -3, -2, 3, 3),
    F(255, 136, 0, -7, 5, 2, 2),  F(255, 136, 0, 3, 3, 2, 2),
};
// These parts only reach y -22; the extent's top of -46 comes from the coded smoke, whose highest
// puff starts at -26 - 5 × 4.
constexpr DecoPart kFurnacePipe[] = {
    F(68, 51, 34, -5, -20, 11, 22), F(85, 68, 48, -6, -22, 13, 5), F(51, 36, 20, -4, -18, 9, 4),
};
constexpr DecoPart kBloodFont[] = {
    F(68, 8, 8, -10, -8, 21, 10), F(51, 4, 4, -8, -10, 17, 4),   F(170, 0, 0, -10, -6, 21, 2),
    FP(204, 0, 0, 0.003f, 80, 160, -7, -8, 15, 4),
    F(85, 20, 20, -6, 2, 3, 14),  F(85, 20, 20, 4, 2, 3, 14),    F(51, 8, 8, -12, 14, 25, 6),
};
constexpr DecoPart kCrimsonAltar[] = {
    F(34, 8, 8, -12, -18, 25, 20), F(51, 12, 12, -14, -20, 29, 5), F(17, 4, 4, -14, -22, 29, 3),
    F(136, 0, 0, -10, -18, 21, 3), F(204, 0, 0, -8, -12, 4, 3),    F(204, 0, 0, -2, -10, 5, 2),
    F(204, 0, 0, 4, -12, 4, 3),    F(204, 0, 0, -6, -6, 4, 4),     F(204, 0, 0, 3, -6, 4, 4),
};
// Both pulses share rate 0.003 and so rise and fall in step. The outer one's alpha runs 0..60, and
// its 44-tall fill sets the extent at y -22..21.
constexpr DecoPart kRiftTear[] = {
    FA(0, 0, 0, 200, -5, -18, 11, 36),
    FP(68, 0, 136, 0.003f, 80, 100, -7, -20, 15, 40),
    FP(102, 0, 204, 0.003f, 60, 0, -10, -22, 21, 44),
    L(136, 0, 255, -5, -18, 5, -16),
    L(136, 0, 255, -5, 18, 5, 16),
};
// The three bands 8 px apart are identical pulses that follow one another, so they form one batch
// with alpha between 80 and 160.
constexpr DecoPart kVoidObelisk[] = {
    F(8, 4, 16, -7, -24, 15, 26),   F(16, 8, 26, -5, -22, 11, 22), F(4, 0, 8, -7, -24, 4, 26),
    F(20, 8, 34, -5, -28, 11, 5),   F(20, 8, 34, -3, -30, 7, 3),   F(20, 8, 34, -1, -32, 3, 3),
    FP(85, 0, 170, 0.002f, 80, 80, -3, -18, 7, 3),
    FP(85, 0, 170, 0.002f, 80, 80, -3, -10, 7, 3),
    FP(85, 0, 170, 0.002f, 80, 80, -3, -2, 7, 3),
};
constexpr DecoPart kNullShard[] = {
    F(0, 0, 0, -6, -16, 13, 18), F(8, 0, 16, -4, -18, 9, 4), F(8, 0, 16, -3, -20, 5, 3),
    FP(102, 0, 204, 0.004f, 40, 60, -8, -20, 17, 22),
    F(68, 0, 136, -2, -14, 2, 10),
};
constexpr DecoPart kChaosThrone[] = {
    F(68, 8, 8, -14, -20, 29, 22), F(85, 16, 16, -16, -18, 33, 4), F(102, 20, 20, -12, 0, 25, 6),
    F(51, 4, 4, -16, -18, 4, 22),  F(51, 4, 4, 13, -18, 4, 22),    F(255, 68, 0, -10, -14, 4, 4),
    F(68, 204, 68, -3, -14, 4, 4), F(68, 68, 255, 4, -14, 4, 4),   F(170, 136, 102, -10, -6, 4, 4),
    F(255, 34, 68, 4, -6, 4, 4),
};
// Teeth are 4 px wide and 5 px apart: six across the top from x -12 to 13, and five along the
// bottom from -10 to 10. The top row sets the extent right at 17.
constexpr DecoPart kHellMouth[] = {
    F(34, 8, 8, -16, -10, 33, 14),   F(51, 12, 12, -14, -8, 29, 12), F(17, 0, 0, -12, -4, 25, 8),
    F(204, 187, 136, -12, -8, 4, 6), F(204, 187, 136, -7, -8, 4, 6), F(204, 187, 136, -2, -8, 4, 6),
    F(204, 187, 136, 3, -8, 4, 6),   F(204, 187, 136, 8, -8, 4, 6),  F(204, 187, 136, 13, -8, 4, 6),
    F(204, 187, 136, -10, 2, 4, 6),  F(204, 187, 136, -5, 2, 4, 6),  F(204, 187, 136, 0, 2, 4, 6),
    F(204, 187, 136, 5, 2, 4, 6),    F(204, 187, 136, 10, 2, 4, 6),  F(170, 0, 0, -6, 0, 13, 6),
};
constexpr DecoPart kRuinPillar[] = {
    F(51, 24, 16, -8, -24, 17, 26), F(68, 34, 20, -10, -26, 21, 5), F(34, 16, 8, -10, -24, 4, 24),
    L(17, 6, 4, -4, -22, 2, -12),   L(17, 6, 4, 0, -10, 5, -2),     L(17, 6, 4, -3, 0, 3, 6),
    F(85, 34, 34, 2, -18, 4, 6),    F(34, 68, 17, -6, -8, 4, 5),    F(34, 17, 68, 0, -4, 5, 6),
};

// N is deduced from the array itself, so partCount always equals the array's length.
template <size_t N>
constexpr DecorationShape shape(std::string_view name, DecoExtent e, const DecoPart (&parts)[N],
                                DecoSpecial special = DecoSpecial::None) {
    return {name, e, parts, static_cast<uint16_t>(N), special};
}
// Null parts with a count of 0 make drawParts loop zero times, leaving all drawing to the special
// drawer.
constexpr DecorationShape special(std::string_view name, DecoExtent e, DecoSpecial s) {
    return {name, e, nullptr, 0, s};
}

}  // namespace

// Extents: the pixels a kind may touch, right and bottom ends exclusive; line
// ends are drawn, so a line ending at x = 8 reaches into column 8.
const DecorationShape kDecorationShapes[kDecorationKindCount] = {
    shape("rock",           {-8, -9, 9, 2},      kRock),
    shape("rock_large",     {-22, -28, 22, 6},   kRockLarge),
    shape("skull",          {-5, -6, 6, 5},      kSkull),
    shape("torch",          {-6, -10, 8, 8},     kTorch),
    shape("chain",          {-2, -8, 3, 12},     kChain),
    shape("stalagmite",     {-3, -6, 4, 12},     kStalagmite),
    shape("stalactite",     {-3, -12, 4, 6},     kStalactite),
    shape("bone_pile",      {-7, -7, 8, 3},      kBonePile),
    shape("fire_geyser",    {-8, -16, 10, 6},    kFireGeyser),
    shape("lava_pool",      {-8, -6, 9, 4},      kLavaPool),
    shape("lava_crack",     {-8, -6, 9, 1},      kLavaCrack),
    special("ember_float",  {-7, -7, 8, 8},      DecoSpecial::EmberFloat),
    shape("candle",         {-5, -11, 7, 8},     kCandle),
    shape("spike_pit",      {-8, -12, 10, 5},    kSpikePit),
    special("web",          {-10, -10, 11, 11},  DecoSpecial::Web),
    shape("sigil",          {-8, -14, 9, -4},    kSigil),
    shape("iron_door",      {-6, -12, 7, 8},     kIronDoor),
    shape("crack_wall",     {-8, -8, 9, 9},      kCrackWall),
    shape("skull_wall",     {-8, -8, 9, 9},      kSkullWall),
    shape("demon_eye",      {-10, -6, 11, 7},    kDemonEye),
    shape("rib_arch",       {-12, -16, 13, 16},  kRibArch),
    shape("hell_gate",      {-10, -16, 11, 16},  kHellGate),
    shape("bg_cavern",      {-16, -16, 17, 17},  kBgCavern),
    shape("bg_lava_glow",   {-24, -16, 25, 17},  kBgLavaGlow),
    shape("bg_dark_sky",    {-20, -20, 21, 21},  kBgDarkSky, DecoSpecial::DarkSky),
    shape("bg_archway",     {-16, -20, 17, 13},  kBgArchway),
    shape("bg_crevice",     {-8, -20, 9, 20},    kBgCrevice),
    shape("bg_mural",       {-16, -16, 17, 17},  kBgMural),
    shape("ember_vein",     {-12, -6, 13, 8},    kEmberVein),
    shape("coal_shrine",    {-12, -26, 13, 6},   kCoalShrine),
    shape("ash_drift",      {-14, -6, 15, 8},    kAshDrift),
    shape("obsidian_shard", {-8, -22, 9, 2},     kObsidianShard),
    special("lava_fall",    {-6, -22, 7, 15},    DecoSpecial::LavaFall),
    special("magma_bubble", {-10, -10, 10, 10},  DecoSpecial::MagmaBubble),
    shape("ossuary_urn",    {-10, -20, 11, 3},   kOssuaryUrn),
    shape("bone_canopy",    {-12, -12, 14, 11},  kBoneCanopy),
    shape("crypt_seal",     {-10, -10, 11, 11},  kCryptSeal),
    shape("iron_spike",     {-5, -24, 6, 16},    kIronSpike),
    shape("hellfire_bowl",  {-10, -10, 11, 22},  kHellfireBowl),
    shape("banner",         {-2, -20, 18, 8},    kBanner),
    shape("ice_crystal",    {-8, -24, 9, 2},     kIceCrystal),
    shape("frost_glyph",    {-10, -10, 11, 11},  kFrostGlyph),
    shape("frozen_soul",    {-8, -14, 9, 2},     kFrozenSoul),
    shape("spore_sack",     {-10, -21, 11, 2},   kSporeSack),
    shape("fetid_pool",     {-12, -6, 13, 8},    kFetidPool),
    shape("plague_bell",    {-8, -22, 9, 8},     kPlagueBell),
    shape("soul_cage",      {-10, -16, 14, 11},  kSoulCage),
    shape("slag_heap",      {-14, -6, 15, 10},   kSlagHeap),
    shape("furnace_pipe",   {-8, -46, 9, 2},     kFurnacePipe, DecoSpecial::FurnacePipe),
    shape("blood_font",     {-12, -10, 13, 20},  kBloodFont),
    special("flesh_mound",  {-14, -6, 15, 13},   DecoSpecial::FleshMound),
    shape("crimson_altar",  {-14, -22, 15, 2},   kCrimsonAltar),
    shape("rift_tear",      {-10, -22, 11, 22},  kRiftTear),
    shape("void_obelisk",   {-7, -32, 8, 2},     kVoidObelisk),
    shape("null_shard",     {-8, -20, 9, 2},     kNullShard),
    shape("chaos_throne",   {-16, -20, 17, 6},   kChaosThrone),
    shape("hell_mouth",     {-16, -10, 17, 8},   kHellMouth),
    shape("ruin_pillar",    {-10, -26, 11, 7},   kRuinPillar),
};
// The count is pinned here as well as in the header's constant, so changing the number of kinds
// means updating both; an initializer beyond the array's size fails to compile.
static_assert(sizeof(kDecorationShapes) / sizeof(kDecorationShapes[0]) == 58);

// Scans all entries in table order and returns the first whose name matches exactly; the match is
// case-sensitive and does not trim the name.
const DecorationShape* findDecorationShape(std::string_view name) {
    // string_view equality compares the lengths first, so most misses cost one
    // integer compare.
    for (const DecorationShape& s : kDecorationShapes)
        if (s.name == name) return &s;
    // No kind matched; both callers in Decorations.cpp treat null as "draw nothing".
    return nullptr;
}
