#include "render/RectBatch.h"

#include <cstdlib>

void RectBatch::addLine(int x1, int y1, int x2, int y2) {
    // SDL's Bresenham walk: one pixel per step along the major axis, a step
    // along the minor axis whenever the error term is not negative.
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int stepX = x2 < x1 ? -1 : 1, stepY = y2 < y1 ? -1 : 1;
    int d = 2 * minor - major;
    int x = x1, y = y1;
    // The run being built: from (runX, runY), `len` pixels along the major axis.
    int runX = x, runY = y, len = 0;
    auto closeRun = [&] {
        if (xMajor)
            add(stepX > 0 ? runX : runX - len + 1, runY, len, 1);
        else
            add(runX, stepY > 0 ? runY : runY - len + 1, 1, len);
    };
    for (int i = 0; i <= major; ++i) {
        ++len;
        if (i == major) break;
        const bool sideStep = d >= 0;
        d += sideStep ? 2 * (minor - major) : 2 * minor;
        if (xMajor) x += stepX; else y += stepY;
        if (sideStep) {
            if (xMajor) y += stepY; else x += stepX;
            closeRun();
            runX = x, runY = y, len = 0;
        }
    }
    closeRun();
}

void RectBatch::flush(SDL_Renderer* renderer, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!rects.empty()) {
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
    }
    rects.clear();
}
