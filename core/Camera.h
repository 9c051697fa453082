#pragma once

#include <SDL_rect.h>

#include "core/Geometry.h"

constexpr float kViewWidth = 320.0f;   // world px shown across, one per logical pixel
constexpr float kViewHeight = 180.0f;
// The status strip covers the view's bottom rows in every stage frame; the
// camera goes this far below the world so that the world's last row shows
// above it.
constexpr float kStatusStripHeight = 20.0f;  // px

// The 320x180 view onto the world: centres a target, follows it with
// smoothing and shows nothing outside the world but the rows under the
// status strip at the world's bottom.
class Camera {
public:
    float smoothing = 5.0f;  // 1/s; the share of the gap closed per second
    float x = 0.0f;          // view's top-left, world px
    float y = 0.0f;
    float worldW = 0.0f;     // world size, world px; 0 until set
    float worldH = 0.0f;

    void setWorldSize(float w, float h) {
        worldW = w;
        worldH = h;
    }

    // Puts (cx, cy) at the view's centre, then keeps the view inside the world.
    void centerOn(float cx, float cy);
    // Moves the view's centre toward `target` by smoothing * dt of the gap.
    void follow(float dt, Vec2 target);
    // Keeps the view inside the world, except that at the world's bottom it
    // stops with the status strip's rows below the world; a world smaller than
    // the view pins it at 0.
    void clamp();

    Vec2 worldToScreenPoint(float wx, float wy) const { return {wx - x, wy - y}; }
    Vec2 worldToScreenPoint(Vec2 p) const { return worldToScreenPoint(p.x, p.y); }
    // Position less the camera, then all four values truncated toward zero.
    SDL_Rect worldToScreen(const Rect& r) const;
};
