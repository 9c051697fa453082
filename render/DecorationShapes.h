#pragma once

#include <cstdint>
#include <string_view>

// The decoration kinds as data: each kind is a list of parts (filled
// rectangles and lines relative to the anchor) drawn in order. A few kinds
// move in ways a list cannot say; their parts are drawn in code
// (Decorations.cpp) and `special` names which.

enum class DecoOp : uint8_t { Fill, Line };

struct DecoPart {
    DecoOp op;
    uint8_t r, g, b, a;  // a below 255 or an alpha pulse: drawn blended
    // Alpha pulse: when rate is not 0, alpha = int(amp * s + base) with
    // s = 0.5 + 0.5 sin(ms * rate) from the wall clock in ms.
    float rate, amp, base;
    int16_t x, y, w, h;  // Fill: rectangle; Line: from (x, y) to (w, h)
};

enum class DecoSpecial : uint8_t {
    None,
    Web,         // spokes and rings of a spider web
    DarkSky,     // patch with a fixed star pattern
    EmberFloat,  // six embers circling
    LavaFall,    // falling drops and sparks
    MagmaBubble, // swelling bubble
    FurnacePipe, // drifting smoke puffs
    FleshMound,  // breathing layers
};

// The part of the anchor-relative plane a kind may draw on: x0 <= x < x1 and
// y0 <= y < y1.
struct DecoExtent {
    int16_t x0, y0, x1, y1;
};

struct DecorationShape {
    std::string_view name;
    DecoExtent extent;
    const DecoPart* parts;  // drawn first, before any special drawing
    uint16_t partCount;
    DecoSpecial special;
};

constexpr int kDecorationKindCount = 58;
// In the order the names are tried.
extern const DecorationShape kDecorationShapes[kDecorationKindCount];

// The kind named exactly `name`, or null.
const DecorationShape* findDecorationShape(std::string_view name);
