/*
 * Maintains a 320x180 view's top-left corner in world pixels. centerOn jumps to a point, and
 * follow eases toward one by smoothing * dt of the gap each call. Both then clamp to the world,
 * letting the view extend kStatusStripHeight below it. worldToScreen converts with saturating
 * truncation.
 */
#include "core/Camera.h"

#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that saturates instead of overflowing.
int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    constexpr float kMax = 2147483520.0f;  // largest float below 2^31
    if (v >= kMax) return std::numeric_limits<int>::max();
    if (v <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

void Camera::centerOn(float cx, float cy) {
    x = cx - kViewWidth * 0.5f;
    y = cy - kViewHeight * 0.5f;
    clamp();
}

void Camera::follow(float dt, Vec2 target) {
    // With smoothing 5 and dt 0.02, a 100 px gap closes by 10 px this call.
    x += (target.x - kViewWidth * 0.5f - x) * smoothing * dt;
    y += (target.y - kViewHeight * 0.5f - y) * smoothing * dt;
    clamp();
}

void Camera::clamp() {
    if (!(x >= 0.0f)) x = 0.0f;  // also NaN
    if (!(y >= 0.0f)) y = 0.0f;
    const float maxX = worldW - kViewWidth;
    if (maxX > 0.0f && x > maxX) x = maxX;
    if (worldH - kViewHeight > 0.0f) {
        // With worldH 300 the view stops at y 140, its bottom at 320, so the strip covers rows 300
        // to 320.
        const float maxY = worldH - kViewHeight + kStatusStripHeight;
        if (y > maxY) y = maxY;
    }
}

SDL_Rect Camera::worldToScreen(const Rect& r) const {
    // Truncation saturates, so far-off rectangles give extreme values instead of overflowing.
    return {truncToInt(r.x - x), truncToInt(r.y - y), truncToInt(r.w), truncToInt(r.h)};
}
