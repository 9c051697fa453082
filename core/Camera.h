#pragma once

#include <SDL.h>

#include "core/Geometry.h"

// Placeholder until the tile world lands.
class Camera {
public:
    float smoothing = 5.0f;
    float x = 0.0f, y = 0.0f;
    float worldW = 4480.0f, worldH = 2180.0f;
    void setWorldSize(float w, float h) { worldW = w; worldH = h; }
    Vec2 worldToScreenPoint(float wx, float wy) const { return {wx - x, wy - y}; }
    SDL_Rect worldToScreen(const Rect& r) const {
        return {static_cast<int>(r.x - x), static_cast<int>(r.y - y), static_cast<int>(r.w), static_cast<int>(r.h)};
    }
};
