#pragma once

#include <cstdint>

// World coordinates: float pixels, origin at the world's top left, y down.

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float right() const { return x + w; }
    float bottom() const { return y + h; }

    // Strict overlap: rectangles that only touch do not intersect.
    bool intersects(const Rect& b) const {
        return x + w > b.x && b.x + b.w > x && y + h > b.y && b.y + b.h > y;
    }

    // Grown by d on every side (shrunk when d is negative).
    Rect inflated(float d) const { return {x - d, y - d, w + 2.0f * d, h + 2.0f * d}; }
};

// A rectangle with a small code: a tile's square and its tile code, or a cover
// zone and its active flag (0 inactive).
struct TypedRect {
    Rect rect;
    uint8_t kind = 0;
};
