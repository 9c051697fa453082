/*
 * Draws one small decoration icon into the palette at a given top-left corner. The shapes come
 * from constant step tables, not from the game's own drawing code. drawDecorationPreview looks the
 * kind's name up in kPreviewIcons and hands that icon's steps to drawParts, falling back to
 * kFallback when no name matches. drawParts walks the steps in order and keeps the current colour
 * in the renderer's own draw colour and blend mode. So a Colour step must come before the shapes
 * it is meant for. Rectangles and lines go through previewFillRect and previewLine, which add the
 * icon's corner to each offset.
 */
#include <span>
#include <string_view>

#include "editor/DecorationPreviews.h"
#include "editor/LevelEditor.h"

// The palette's decoration icons: one fixed 14x14 picture per kind, in the
// colours of the game's drawings but simpler, and still (no icon reads the
// clock). Each icon is a list of steps: a colour, then the rectangles, lines
// and points drawn in it, later steps covering earlier ones. A colour with
// alpha below 255 is drawn blended. Glows may reach one pixel past the box.

namespace {

// The kind of one step, stored in a byte so a step stays four small numbers plus a tag.
enum class PreviewOp : uint8_t { Colour, Rect, Line, Point };

// One drawing step. Its four numbers mean different things by op, so a table reads as a flat list
// of colours and shapes that drawParts runs from first to last.
struct PreviewPart {
    PreviewOp op;
    // A Point step uses only a and b; its c and d are always 0.
    int16_t a, b, c, d;  // Colour: r, g, b, alpha; Rect: dx, dy, w, h; Line: dx1, dy1, dx2, dy2
};

// Builds a Colour step. Alpha defaults to 255, which drawParts draws opaque with no blending.
// drawParts narrows the channels to Uint8, so each channel belongs in 0..255.
constexpr PreviewPart C(int r, int g, int b, int alpha = 255) {
    return {PreviewOp::Colour, int16_t(r), int16_t(g), int16_t(b), int16_t(alpha)};
}
// Builds a filled-rectangle step: an offset from the icon's corner, then a width and a height in
// pixels. For example, R(2, 3, 10, 8) drawn at (100, 50) fills x 102..111 and y 53..60.
constexpr PreviewPart R(int dx, int dy, int w, int h) {
    return {PreviewOp::Rect, int16_t(dx), int16_t(dy), int16_t(w), int16_t(h)};
}
// Builds a line step between two offsets from the icon's corner.
constexpr PreviewPart L(int dx1, int dy1, int dx2, int dy2) {
    return {PreviewOp::Line, int16_t(dx1), int16_t(dy1), int16_t(dx2), int16_t(dy2)};
}
// Builds a single-pixel step at one offset; its two unused numbers are zero.
constexpr PreviewPart P(int dx, int dy) { return {PreviewOp::Point, int16_t(dx), int16_t(dy), 0, 0}; }

// The face's cheek sides go down first, then the lighter face over them, then the sockets and
// teeth on top. Each later colour covers the earlier ones where they overlap.
constexpr PreviewPart kSkull[] = {
    C(204, 204, 187), R(2, 3, 10, 8), R(1, 5, 2, 4), R(11, 5, 2, 4),
    C(255, 255, 238), R(3, 4, 8, 6),
    C(24, 18, 16), R(3, 6, 3, 3), R(8, 6, 3, 3),
    C(136, 136, 119), R(5, 9, 2, 3), R(7, 9, 1, 3), R(9, 9, 2, 3),
    C(85, 85, 68), R(2, 11, 10, 2),
    C(34, 24, 20), R(5, 11, 1, 2), R(7, 11, 1, 2), R(9, 11, 1, 2),
};
// The translucent glow is the last step, so it tints the flame and the handle drawn before it
// rather than being hidden under them.
constexpr PreviewPart kTorch[] = {
    C(68, 51, 24), R(6, 7, 3, 7),
    C(102, 68, 34), R(5, 7, 5, 2),
    C(255, 136, 0), R(5, 2, 5, 6),
    C(255, 204, 68), R(6, 1, 3, 5),
    C(255, 255, 170), R(7, 0, 2, 3),
    C(255, 170, 34, 40), R(2, 0, 10, 10),
};
// Three links (k = 0, 4, 8) with their holes, then the bar down the middle.
constexpr PreviewPart kChain[] = {
    C(136, 136, 102), R(4, 1, 6, 2), R(4, 3, 6, 2),
    C(102, 102, 68), R(5, 2, 4, 1),
    C(136, 136, 102), R(4, 5, 6, 2), R(4, 7, 6, 2),
    C(102, 102, 68), R(5, 6, 4, 1),
    C(136, 136, 102), R(4, 9, 6, 2), R(4, 11, 6, 2),
    C(102, 102, 68), R(5, 10, 4, 1),
    C(136, 136, 102), R(5, 0, 4, 14),
    C(170, 170, 136), L(5, 0, 8, 0), L(5, 4, 8, 4), L(5, 8, 8, 8),
};
// The same six-segment polyline is drawn twice. First it is drawn opaque, then again in a lighter
// orange at alpha 90, which blends over exactly the same pixels. Each segment starts where the one
// before it ended.
constexpr PreviewPart kLavaCrack[] = {
    C(34, 20, 8), R(0, 0, 14, 14),
    C(255, 68, 0), L(2, 12, 4, 9), L(4, 9, 5, 11), L(5, 11, 7, 6), L(7, 6, 9, 9), L(9, 9, 11, 5),
        L(11, 5, 12, 8),
    C(255, 136, 0, 90), L(2, 12, 4, 9), L(4, 9, 5, 11), L(5, 11, 7, 6), L(7, 6, 9, 9), L(9, 9, 11, 5),
        L(11, 5, 12, 8),
};
// The three stacked rectangles widen toward the bottom to form the cone; the lighter core and the
// two highlight points go over them.
constexpr PreviewPart kStalagmite[] = {
    C(68, 56, 40), R(5, 0, 4, 14), R(4, 3, 6, 11), R(3, 7, 8, 7),
    C(102, 85, 64), R(5, 4, 4, 10),
    C(40, 32, 22), R(6, 0, 2, 2),
    C(136, 119, 85), P(5, 3), P(8, 3),
};
// The same cone as the stalagmite, widest at the top. The blue pixel under the tip is drawn after
// the dark tip, so it shows at rows 12 and 13.
constexpr PreviewPart kStalactite[] = {
    C(68, 56, 40), R(5, 0, 4, 11), R(4, 0, 6, 9), R(3, 0, 8, 6),
    C(102, 85, 64), R(5, 0, 4, 9),
    C(40, 32, 22), R(6, 11, 2, 3),
    C(136, 119, 85), P(5, 2), P(8, 2),
    C(68, 85, 136), R(7, 12, 1, 2),
};
// The two crossed lines are drawn once in the base colour and once in grey. The first of them is
// drawn again last, so the bone ends drawn between them do not hide it.
constexpr PreviewPart kBonePile[] = {
    C(204, 204, 187), R(1, 10, 12, 4), L(2, 11, 10, 5), L(2, 5, 10, 11),
    C(255, 255, 238), R(1, 10, 3, 3), R(10, 10, 3, 3), R(1, 5, 3, 3), R(10, 5, 3, 3), R(6, 6, 3, 3),
    C(170, 170, 153), L(2, 11, 10, 5),
};
// The final wash covers the whole 14x14 box at alpha 50. It tints the sparks and the empty pixels
// around the flame alike.
constexpr PreviewPart kFireGeyser[] = {
    C(255, 68, 0), R(4, 7, 6, 7),
    C(255, 136, 0), R(5, 4, 5, 8),
    C(255, 204, 0), R(6, 2, 3, 7),
    C(255, 255, 170), R(6, 0, 3, 4),
    C(255, 136, 0), P(2, 4), P(3, 4), P(10, 4), P(11, 6), P(1, 7), P(12, 5),
    C(255, 102, 0, 50), R(0, 0, 14, 14),
};
// The dark doorway rectangle goes in after the pillars and arch. The skull and its eye pixels are
// drawn last so they sit on the arch.
constexpr PreviewPart kHellGate[] = {
    C(68, 17, 34), R(0, 0, 14, 14),
    C(136, 34, 68), R(0, 4, 3, 10), R(11, 4, 3, 10),
    C(102, 24, 48), R(1, 1, 12, 4),
    C(170, 51, 85), R(2, 2, 10, 2),
    C(8, 2, 4), R(4, 6, 6, 8),
    C(204, 204, 170), R(6, 2, 3, 3),
    C(24, 18, 16), R(6, 3, 1, 1), R(8, 3, 1, 1),
};
// Seven embers at fixed places, each a core and a glow at a third of its alpha.
constexpr PreviewPart kEmberFloat[] = {
    C(255, 136, 34, 255), R(3, 11, 2, 2),
    C(255, 204, 102, 85), R(2, 10, 4, 4),
    C(255, 136, 34, 220), R(7, 8, 2, 2),
    C(255, 204, 102, 73), R(6, 7, 4, 4),
    C(255, 136, 34, 200), R(11, 9, 2, 2),
    C(255, 204, 102, 66), R(10, 8, 4, 4),
    C(255, 136, 34, 240), R(5, 4, 2, 2),
    C(255, 204, 102, 80), R(4, 3, 4, 4),
    C(255, 136, 34, 180), R(9, 2, 2, 2),
    C(255, 204, 102, 60), R(8, 1, 4, 4),
    C(255, 136, 34, 160), R(2, 6, 2, 2),
    C(255, 204, 102, 53), R(1, 5, 4, 4),
    C(255, 136, 34, 200), R(12, 5, 2, 2),
    C(255, 204, 102, 66), R(11, 4, 4, 4),
};
// The mortar lines go over the wall fill. Each skull is then built from a rim, a face and two
// one-pixel eyes.
constexpr PreviewPart kSkullWall[] = {
    C(51, 40, 30), R(0, 0, 14, 14),
    C(68, 56, 42), L(0, 4, 14, 4), L(0, 9, 14, 9), L(7, 0, 7, 4), L(3, 4, 3, 9), L(10, 4, 10, 9),
    C(187, 187, 170), R(1, 5, 4, 4),
    C(255, 255, 238), R(2, 5, 3, 3),
    C(24, 18, 16), R(2, 6, 1, 1), R(4, 6, 1, 1),
    C(187, 187, 170), R(9, 5, 4, 4),
    C(255, 255, 238), R(9, 5, 3, 3),
    C(24, 18, 16), R(9, 6, 1, 1), R(11, 6, 1, 1),
};
// The red haze at alpha 70 comes after the eye so it tints it. The lid lines come after the haze
// so they stay opaque and untinted.
constexpr PreviewPart kDemonEye[] = {
    C(34, 22, 18), R(0, 0, 14, 14),
    C(255, 255, 238), R(2, 4, 10, 6),
    C(255, 34, 0), R(5, 4, 5, 6),
    C(255, 0, 0), R(6, 5, 3, 4),
    C(24, 0, 0), R(7, 6, 1, 2),
    C(255, 34, 0, 70), R(0, 2, 14, 10),
    C(85, 51, 34), L(2, 4, 12, 4), L(2, 10, 12, 10),
};
// The dark rectangle drawn last cuts the arch's opening through the bone rectangles laid before
// it.
constexpr PreviewPart kRibArch[] = {
    C(34, 22, 18), R(0, 0, 14, 14),
    C(204, 204, 187), R(0, 0, 3, 10), R(1, 8, 5, 3), R(11, 0, 3, 10), R(8, 8, 5, 3), R(2, 0, 10, 3),
        R(3, 1, 8, 4),
    C(255, 255, 238), L(1, 0, 3, 0), L(1, 0, 1, 8), L(12, 0, 13, 0), L(12, 0, 12, 8),
    C(10, 4, 2), R(4, 3, 6, 11),
};
// The dark rim rectangles come last and cover the lava's top row and its left and right edges.
constexpr PreviewPart kLavaPool[] = {
    C(255, 68, 0), R(0, 6, 14, 8),
    C(255, 102, 0), R(0, 5, 14, 4),
    C(255, 136, 0), R(1, 4, 12, 3),
    C(255, 204, 68), L(1, 6, 5, 5), L(6, 7, 9, 6), L(10, 5, 13, 6),
    C(255, 85, 0), R(3, 4, 3, 2), R(9, 5, 3, 2),
    C(255, 170, 68), P(4, 4), P(10, 5),
    C(51, 32, 16), R(0, 5, 14, 2), R(0, 5, 2, 9), R(12, 5, 2, 9),
};
// Five spikes, 3 px apart, then their lit tips.
constexpr PreviewPart kSpikePit[] = {
    C(68, 56, 40), R(0, 10, 14, 4),
    C(136, 136, 153), R(0, 4, 2, 7), R(1, 2, 1, 9), R(3, 4, 2, 7), R(4, 2, 1, 9), R(6, 4, 2, 7),
        R(7, 2, 1, 9), R(9, 4, 2, 7), R(10, 2, 1, 9), R(12, 4, 2, 7), R(13, 2, 1, 9),
    C(204, 204, 221), R(1, 2, 1, 1), R(4, 2, 1, 1), R(7, 2, 1, 1), R(10, 2, 1, 1), R(13, 2, 1, 1),
};
constexpr PreviewPart kCandle[] = {
    C(238, 221, 170), R(5, 4, 4, 9),
    C(204, 187, 136), R(6, 5, 2, 8),
    C(255, 255, 204), R(6, 2, 2, 4),
    C(255, 204, 68), R(6, 1, 2, 3),
    C(255, 255, 255), R(7, 0, 1, 2),
    C(255, 204, 68, 60), R(3, 0, 8, 8),
};
constexpr PreviewPart kIronDoor[] = {
    C(68, 68, 85), R(1, 0, 12, 14),
    C(102, 102, 119), R(2, 1, 10, 12),
    C(51, 51, 68), R(1, 6, 12, 1), R(7, 0, 1, 14),
    C(136, 136, 153), R(1, 0, 12, 1), R(1, 13, 12, 1),
    C(153, 136, 85), R(9, 4, 3, 4),
    C(204, 187, 119), R(10, 5, 2, 2),
};
// The lines form the sigil's strokes over the dark square; the full-box wash at alpha 50 then
// tints strokes and background together.
constexpr PreviewPart kSigil[] = {
    C(34, 8, 24), R(0, 0, 14, 14),
    C(170, 34, 85), L(7, 1, 2, 12), L(7, 1, 12, 12), L(2, 12, 12, 12), L(2, 5, 12, 5), L(4, 1, 4, 12),
        L(10, 1, 10, 12),
    C(255, 68, 136), R(6, 6, 2, 2),
    C(170, 34, 85, 50), R(0, 0, 14, 14),
};
// Eight spokes, then three square rings (2, 4 and 6 px from the centre).
constexpr PreviewPart kWeb[] = {
    C(221, 221, 238), L(0, 0, 13, 13), L(13, 0, 0, 13), L(7, 0, 7, 13), L(0, 7, 13, 7),
        L(2, 0, 11, 13), L(11, 0, 2, 13), L(0, 2, 13, 11), L(0, 11, 13, 2), R(5, 5, 4, 1),
        R(5, 9, 4, 1), R(5, 5, 1, 4), R(9, 5, 1, 4), R(3, 3, 8, 1), R(3, 11, 8, 1), R(3, 3, 1, 8),
        R(11, 3, 1, 8), R(1, 1, 12, 1), R(1, 13, 12, 1), R(1, 1, 1, 12), R(13, 1, 1, 12),
};
// The two lighter lines trace the first pixels of two of the cracks again, after the dark crack
// lines are down.
constexpr PreviewPart kCrackWall[] = {
    C(68, 56, 40), R(0, 0, 14, 14),
    C(34, 24, 16), L(4, 0, 3, 5), L(3, 5, 6, 8), L(6, 8, 4, 14), L(7, 2, 9, 6), L(9, 6, 8, 10),
        L(8, 10, 10, 14), L(1, 8, 4, 10), L(4, 10, 2, 14),
    C(102, 85, 68), L(4, 0, 5, 3), L(7, 2, 8, 5),
};
// The two dark lines run across the top and bottom rows as a ceiling and a floor over the cavern
// fill.
constexpr PreviewPart kBgCavern[] = {
    C(20, 12, 6), R(0, 0, 14, 14),
    C(34, 22, 12), R(2, 3, 10, 8), R(4, 1, 6, 11),
    C(51, 34, 20), R(3, 4, 8, 5),
    C(10, 6, 2), L(0, 0, 14, 0), L(0, 13, 14, 13),
};
// The three translucent bands overlap, so the lowest rows get all three blends and the top rows
// only the narrow yellow one.
constexpr PreviewPart kBgLavaGlow[] = {
    C(26, 6, 0), R(0, 0, 14, 14),
    C(255, 68, 0, 60), R(0, 8, 14, 6),
    C(255, 136, 0, 40), R(0, 4, 14, 10),
    C(255, 204, 0, 20), R(2, 0, 10, 14),
    C(255, 68, 0), L(0, 11, 14, 11),
    C(255, 102, 0), L(2, 10, 5, 9), L(7, 11, 10, 10), L(11, 9, 14, 11),
};
// Eight fixed stars at ((37i + 3) mod 13, (23i + 5) mod 13); the ground hides two.
constexpr PreviewPart kBgDarkSky[] = {
    C(6, 4, 16), R(0, 0, 14, 14),
    C(255, 255, 204), R(3, 5, 1, 1), R(1, 2, 1, 1), R(12, 12, 1, 1), R(10, 9, 1, 1), R(8, 6, 1, 1),
        R(6, 3, 1, 1), R(4, 0, 1, 1), R(2, 10, 1, 1),
    C(34, 24, 68), R(0, 10, 14, 4),
};
// The inner dark rectangle repaints the passage in the background colour after the lit arch is
// drawn.
constexpr PreviewPart kBgArchway[] = {
    C(34, 20, 8), R(0, 0, 14, 14),
    C(68, 40, 20), R(0, 0, 4, 14), R(10, 0, 4, 14),
    C(85, 51, 24), R(0, 0, 14, 6),
    C(34, 20, 8), R(4, 6, 6, 8),
    C(119, 85, 51), L(2, 0, 2, 14), L(11, 0, 11, 14),
};
// The faint orange at alpha 30 is blended into the lower half of the dark crevice.
constexpr PreviewPart kBgCrevice[] = {
    C(16, 8, 4), R(0, 0, 14, 14),
    C(6, 2, 0), R(5, 0, 4, 14),
    C(34, 20, 8), R(4, 2, 1, 12), R(9, 2, 1, 10),
    C(51, 32, 16), R(3, 4, 1, 8), R(10, 6, 1, 6),
    C(255, 68, 0, 30), R(5, 8, 4, 6),
};
// The figure is built from rectangles in one colour. The three lit stones along the bottom each
// get a brighter rectangle inside them.
constexpr PreviewPart kBgMural[] = {
    C(42, 24, 16), R(0, 0, 14, 14),
    C(102, 51, 34), R(5, 1, 4, 6), R(4, 3, 6, 4), R(3, 6, 8, 1), R(4, 7, 2, 5), R(8, 7, 2, 5),
    C(136, 68, 34), R(0, 11, 4, 3), R(5, 10, 4, 4), R(10, 11, 4, 3),
    C(170, 102, 34), R(1, 11, 2, 2), R(6, 10, 2, 3), R(11, 11, 2, 2),
};
constexpr PreviewPart kEmberVein[] = {
    C(34, 16, 4), R(0, 4, 14, 6),
    C(255, 85, 0), R(2, 5, 10, 4),
    C(255, 170, 0), R(5, 6, 4, 2),
};
// The flame pixels are drawn after the whole shrine and so sit in front of its dark body.
constexpr PreviewPart kCoalShrine[] = {
    C(34, 20, 8), R(3, 0, 8, 14), R(5, 0, 4, 4), R(6, 0, 2, 2),
    C(255, 68, 0), R(6, 4, 2, 4),
    C(255, 136, 0), R(7, 3, 1, 2),
};
// The ember line across rows 10 and 11 is drawn last, over the ash layers.
constexpr PreviewPart kAshDrift[] = {
    C(102, 90, 82), R(0, 8, 14, 6),
    C(136, 122, 110), R(2, 4, 10, 5),
    C(170, 154, 138), R(4, 2, 6, 3),
    C(255, 85, 0), R(0, 10, 14, 2),
};
constexpr PreviewPart kObsidianShard[] = {
    C(17, 9, 6), R(5, 0, 4, 14),
    C(34, 20, 10), R(6, 0, 3, 6),
    C(68, 40, 20), R(6, 2, 2, 4),
};
constexpr PreviewPart kLavaFall[] = {
    C(255, 68, 0), R(5, 0, 4, 14),
    C(255, 136, 0), R(6, 2, 3, 10),
    C(255, 204, 68), R(7, 4, 2, 6),
};
constexpr PreviewPart kMagmaBubble[] = {
    C(255, 68, 0), R(2, 4, 10, 8),
    C(255, 136, 0), R(4, 3, 6, 6),
    C(255, 204, 68), R(6, 5, 2, 2),
};
constexpr PreviewPart kOssuaryUrn[] = {
    C(170, 153, 119), R(3, 2, 8, 10),
    C(204, 187, 153), R(4, 0, 6, 3),
    C(136, 119, 85), R(1, 4, 3, 8), R(10, 4, 3, 8),
};
// A lintel on four ribs 4 px apart.
constexpr PreviewPart kBoneCanopy[] = {
    C(187, 170, 136), R(0, 0, 14, 3), R(1, 3, 2, 11), R(5, 3, 2, 11), R(9, 3, 2, 11), R(13, 3, 2, 11),
    C(204, 187, 153), R(4, 3, 6, 4),
};
constexpr PreviewPart kCryptSeal[] = {
    C(136, 119, 85), R(1, 1, 12, 12),
    C(170, 153, 119), R(2, 2, 10, 10),
    C(204, 187, 153), R(6, 1, 2, 12), R(1, 6, 12, 2),
};
constexpr PreviewPart kIronSpike[] = {
    C(68, 56, 56), R(5, 6, 4, 8),
    C(85, 72, 72), R(6, 0, 2, 8),
    C(136, 119, 119), R(6, 1, 1, 4),
};
constexpr PreviewPart kHellfireBowl[] = {
    C(51, 40, 40), R(1, 6, 12, 6),
    C(255, 68, 0), R(3, 2, 8, 6),
    C(255, 136, 0), R(5, 0, 4, 4),
    C(255, 204, 68), R(6, 0, 2, 2),
};
constexpr PreviewPart kBanner[] = {
    C(68, 51, 51), R(6, 0, 2, 14),
    C(136, 17, 17), R(7, 2, 6, 12),
    C(204, 34, 34), R(9, 5, 2, 2), R(9, 8, 2, 2),
};
constexpr PreviewPart kIceCrystal[] = {
    C(102, 170, 255), R(4, 2, 6, 12),
    C(136, 187, 255), R(5, 0, 4, 4),
    C(204, 238, 255), R(5, 1, 2, 3),
};
constexpr PreviewPart kFrostGlyph[] = {
    C(68, 102, 136), R(0, 0, 14, 14),
    C(136, 204, 255), R(6, 0, 2, 14), R(0, 6, 14, 2), R(2, 2, 2, 2), R(10, 2, 2, 2),
};
constexpr PreviewPart kFrozenSoul[] = {
    C(68, 102, 153), R(1, 2, 12, 12),
    C(136, 170, 204), R(3, 3, 8, 8),
    C(34, 51, 85), R(5, 4, 4, 7), R(4, 6, 6, 4),
};
constexpr PreviewPart kSporeSack[] = {
    C(51, 102, 26), R(2, 4, 10, 10),
    C(68, 136, 34), R(3, 1, 8, 6),
    C(136, 204, 68), R(5, 0, 4, 4), R(1, 0, 2, 2), R(11, 1, 2, 2),
};
constexpr PreviewPart kFetidPool[] = {
    C(26, 68, 10), R(0, 6, 14, 8),
    C(34, 85, 17), R(2, 4, 10, 4),
    C(51, 136, 34), R(5, 3, 4, 4),
};
constexpr PreviewPart kPlagueBell[] = {
    C(68, 85, 51), R(6, 0, 2, 4),
    C(85, 102, 68), R(2, 4, 10, 10),
    C(102, 119, 85), R(3, 2, 8, 4),
    C(68, 170, 34), R(5, 12, 2, 2), R(8, 12, 2, 2),
};
// Four bars 4 px apart between a top and a bottom rail, the soul behind them.
constexpr PreviewPart kSoulCage[] = {
    C(51, 34, 20), R(1, 0, 2, 14), R(5, 0, 2, 14), R(9, 0, 2, 14), R(13, 0, 2, 14), R(0, 0, 14, 2),
        R(0, 12, 14, 2),
    C(255, 170, 68), R(4, 2, 6, 10),
};
constexpr PreviewPart kSlagHeap[] = {
    C(68, 34, 8), R(0, 6, 14, 8),
    C(85, 48, 16), R(2, 4, 10, 4),
    C(102, 58, 20), R(5, 2, 4, 4),
    C(255, 68, 0), R(1, 8, 3, 3), R(9, 8, 3, 3),
};
constexpr PreviewPart kFurnacePipe[] = {
    C(68, 51, 34), R(5, 2, 4, 12),
    C(85, 68, 48), R(4, 0, 6, 4),
    C(136, 119, 102), R(5, 3, 4, 4), R(5, 8, 4, 4),
};
constexpr PreviewPart kBloodFont[] = {
    C(68, 8, 8), R(0, 6, 14, 8),
    C(170, 0, 0), R(2, 4, 10, 4),
    C(204, 0, 0), R(4, 2, 6, 4),
    C(85, 20, 20), R(4, 0, 2, 8), R(8, 0, 2, 8),
};
constexpr PreviewPart kFleshMound[] = {
    C(136, 34, 34), R(0, 6, 14, 8),
    C(170, 51, 51), R(2, 4, 10, 4),
    C(204, 68, 68), R(5, 2, 4, 4),
    C(102, 0, 0), R(2, 8, 4, 2), R(8, 8, 4, 2),
};
constexpr PreviewPart kCrimsonAltar[] = {
    C(34, 8, 8), R(0, 4, 14, 10),
    C(51, 12, 12), R(0, 2, 14, 4),
    C(136, 0, 0), R(2, 2, 10, 2),
    C(204, 0, 0), R(4, 5, 2, 2), R(8, 5, 2, 2),
};
// The three rectangles are each narrower or darker than the one drawn next. The final purple
// covers the black core, so only the wider purple edge from the second step stays visible.
constexpr PreviewPart kRiftTear[] = {
    C(0, 0, 0), R(5, 0, 4, 14),
    C(68, 0, 136), R(4, 0, 6, 14),
    C(102, 0, 204), R(5, 0, 4, 14),
};
constexpr PreviewPart kVoidObelisk[] = {
    C(8, 4, 16), R(4, 0, 6, 14),
    C(16, 8, 26), R(5, 0, 4, 12),
    C(85, 0, 170), R(5, 3, 4, 2), R(5, 7, 4, 2), R(5, 11, 4, 2),
};
constexpr PreviewPart kNullShard[] = {
    C(0, 0, 0), R(4, 2, 6, 12),
    C(8, 0, 16), R(5, 0, 4, 4),
    C(68, 0, 136), R(5, 1, 2, 8),
};
// The four coloured squares are gems set on the throne's back, drawn after both throne rectangles.
constexpr PreviewPart kChaosThrone[] = {
    C(68, 8, 8), R(0, 0, 14, 14),
    C(85, 16, 16), R(2, 0, 10, 12),
    C(255, 68, 0), R(3, 2, 2, 2),
    C(68, 204, 68), R(6, 2, 2, 2),
    C(68, 68, 255), R(9, 2, 2, 2),
    C(255, 34, 68), R(9, 7, 2, 2),
};
// Three upper and three lower teeth, 5 px apart.
constexpr PreviewPart kHellMouth[] = {
    C(34, 8, 8), R(0, 2, 14, 10),
    C(17, 0, 0), R(2, 4, 10, 6),
    C(204, 187, 136), R(1, 2, 3, 4), R(2, 8, 3, 4), R(6, 2, 3, 4), R(7, 8, 3, 4), R(11, 2, 3, 4),
        R(12, 8, 3, 4),
    C(170, 0, 0), R(3, 6, 8, 3),
};
// The cracks and the small coloured patches all sit inside the pillar drawn first.
constexpr PreviewPart kRuinPillar[] = {
    C(51, 24, 16), R(4, 0, 6, 14),
    C(68, 34, 20), R(2, 0, 10, 3),
    C(17, 6, 4), R(6, 2, 2, 12),
    C(85, 34, 34), R(8, 3, 2, 3),
    C(34, 68, 17), R(4, 7, 2, 3),
    C(34, 17, 68), R(8, 9, 2, 3),
};
// Any kind without an icon of its own ("rock" and "rock_large" among them).
constexpr PreviewPart kFallback[] = {
    C(136, 102, 68), R(1, 1, 12, 12),
    C(170, 136, 85), R(2, 2, 10, 10),
};

// A kind name paired with its step table. Both point at constant data that lives for the whole
// program, so holding them here copies nothing.
struct PreviewIcon {
    std::string_view name;
    std::span<const PreviewPart> parts;
};

// In the order the names are tried; the first exact match wins.
constexpr PreviewIcon kPreviewIcons[] = {
    {"skull", kSkull},
    {"torch", kTorch},
    {"chain", kChain},
    {"lava_crack", kLavaCrack},
    {"stalagmite", kStalagmite},
    {"stalactite", kStalactite},
    {"bone_pile", kBonePile},
    {"fire_geyser", kFireGeyser},
    {"hell_gate", kHellGate},
    {"ember_float", kEmberFloat},
    {"skull_wall", kSkullWall},
    {"demon_eye", kDemonEye},
    {"rib_arch", kRibArch},
    {"lava_pool", kLavaPool},
    {"spike_pit", kSpikePit},
    {"candle", kCandle},
    {"iron_door", kIronDoor},
    {"sigil", kSigil},
    {"web", kWeb},
    {"crack_wall", kCrackWall},
    {"bg_cavern", kBgCavern},
    {"bg_lava_glow", kBgLavaGlow},
    {"bg_dark_sky", kBgDarkSky},
    {"bg_archway", kBgArchway},
    {"bg_crevice", kBgCrevice},
    {"bg_mural", kBgMural},
    {"ember_vein", kEmberVein},
    {"coal_shrine", kCoalShrine},
    {"ash_drift", kAshDrift},
    {"obsidian_shard", kObsidianShard},
    {"lava_fall", kLavaFall},
    {"magma_bubble", kMagmaBubble},
    {"ossuary_urn", kOssuaryUrn},
    {"bone_canopy", kBoneCanopy},
    {"crypt_seal", kCryptSeal},
    {"iron_spike", kIronSpike},
    {"hellfire_bowl", kHellfireBowl},
    {"banner", kBanner},
    {"ice_crystal", kIceCrystal},
    {"frost_glyph", kFrostGlyph},
    {"frozen_soul", kFrozenSoul},
    {"spore_sack", kSporeSack},
    {"fetid_pool", kFetidPool},
    {"plague_bell", kPlagueBell},
    {"soul_cage", kSoulCage},
    {"slag_heap", kSlagHeap},
    {"furnace_pipe", kFurnacePipe},
    {"blood_font", kBloodFont},
    {"flesh_mound", kFleshMound},
    {"crimson_altar", kCrimsonAltar},
    {"rift_tear", kRiftTear},
    {"void_obelisk", kVoidObelisk},
    {"null_shard", kNullShard},
    {"chaos_throne", kChaosThrone},
    {"hell_mouth", kHellMouth},
    {"ruin_pillar", kRuinPillar},
};
// This fails to compile whenever an icon is added to or removed from the table without also
// changing the count.
static_assert(std::size(kPreviewIcons) == 56);

// Runs the steps in table order. A Colour step changes both the draw colour and the blend mode,
// and every shape after it uses them until the next Colour step. A table that began with a shape
// would draw in whatever colour the renderer last held.
void drawParts(SDL_Renderer* r, std::span<const PreviewPart> parts, int x, int y) {
    for (const PreviewPart& p : parts) {
        switch (p.op) {
            case PreviewOp::Colour:
                SDL_SetRenderDrawColor(r, Uint8(p.a), Uint8(p.b), Uint8(p.c), Uint8(p.d));
                // Alpha below 255 blends with the pixels already drawn. Alpha 255 uses no
                // blending, so the colour simply replaces what is there.
                SDL_SetRenderDrawBlendMode(r, p.d < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                break;
            // The four numbers go through unchanged as an offset and a size; the helper adds the
            // corner (x, y).
            case PreviewOp::Rect: previewFillRect(r, x, y, p.a, p.b, p.c, p.d); break;
            case PreviewOp::Line: previewLine(r, x, y, p.a, p.b, p.c, p.d); break;
            // A point offsets itself here rather than through a helper; c and d are ignored.
            case PreviewOp::Point: SDL_RenderDrawPoint(r, x + p.a, y + p.b); break;
        }
    }
    // Blending is switched off again so that drawing after the icon is not blended by a
    // translucent last step. The draw colour is left as the last step set it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

}  // namespace

// Fills a rectangle whose offset (dx, dy) is taken from the corner (x, y), with width w and height
// h.
void previewFillRect(SDL_Renderer* r, int x, int y, int dx, int dy, int w, int h) {
    const SDL_Rect rect{x + dx, y + dy, w, h};
    SDL_RenderFillRect(r, &rect);
}

// Draws a line between two points given as offsets from the corner (x, y).
void previewLine(SDL_Renderer* r, int x, int y, int dx1, int dy1, int dx2, int dy2) {
    SDL_RenderDrawLine(r, x + dx1, y + dy1, x + dx2, y + dy2);
}

// Compares the kind with each name in table order. The comparison is exact and case-sensitive, so
// a name that differs only in capitals, or an empty kind, gets the fallback. All drawing goes to
// the member renderer.
void LevelEditor::drawDecorationPreview(const std::string& kind, int x, int y) {
    for (const PreviewIcon& icon : kPreviewIcons)
        if (kind == icon.name) {
            drawParts(renderer, icon.parts, x, y);
            // Returning here keeps the fallback from being drawn over the icon that was found.
            return;
        }
    drawParts(renderer, kFallback, x, y);
}
